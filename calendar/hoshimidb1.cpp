/*
 * Holds the day, month and year tables with their models, opens all three tables from one folder
 * and returns the table or model for a kind.
 */
#include "hoshimidb1.h"

#include "errors.h"

namespace hoshi {

Thoshimidb1::Thoshimidb1(QObject* parent) : QObject(parent) {}

// Gives each table the board check, then opens the tables in day, month, year order. The first
// failure's message is returned and later tables are not opened; nullopt means all three opened.
std::optional<QString> Thoshimidb1::hoshimidb1Create(const QString& folder, const BoardCheck& computes) {
    for (CalendarTable* t : {&dayTable, &monthTable, &yearTable}) {
        t->setBoardCheck(computes);
        try {
            t->open(folder);
        } catch (const std::exception& e) {
            return QString::fromStdString(e.what());
        }
    }
    return std::nullopt;
}

CalendarTable& Thoshimidb1::table(schema::TableKind k) {
    switch (k) {
    case schema::TableKind::Day:
        return dayTable;
    case schema::TableKind::Month:
        return monthTable;
    case schema::TableKind::Year:
        return yearTable;
    }
    // Reached only by a value outside the three kinds.
    return dayTable;
}

CalendarModel& Thoshimidb1::model(schema::TableKind k) {
    switch (k) {
    case schema::TableKind::Day:
        return dayModel;
    case schema::TableKind::Month:
        return monthModel;
    case schema::TableKind::Year:
        return yearModel;
    }
    return dayModel;
}

} // namespace hoshi
