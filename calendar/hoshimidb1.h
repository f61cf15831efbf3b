#pragma once
// Thoshimidb1: the calendar store. It opens the three calendar tables from
// the folder its creator names, dayTable (days), monthTable
// (months), yearTable (years) in that order, and keeps them open for the life of
// the program. dayModel..3 are the models the screens' grids bind to.

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "calendarmodel.h"
#include "calendartable.h"

namespace hoshi {

class Thoshimidb1 : public QObject {
    Q_OBJECT
public:
    explicit Thoshimidb1(QObject* parent = nullptr);

    // Opens the three tables from `folder` in order. At the first table
    // that fails it stops: that table and the ones after it stay closed, and
    // the error's text is returned for the standard error report. A post
    // refuses a record that `computes` cannot compute the boards of.
    std::optional<QString> hoshimidb1Create(const QString& folder, const BoardCheck& computes);

    CalendarTable dayTable{schema::TableKind::Day};
    CalendarTable monthTable{schema::TableKind::Month};
    CalendarTable yearTable{schema::TableKind::Year};
    CalendarModel dayModel{dayTable};
    CalendarModel monthModel{monthTable};
    CalendarModel yearModel{yearTable};

    CalendarTable& table(schema::TableKind k);
    CalendarModel& model(schema::TableKind k);
};

} // namespace hoshi
