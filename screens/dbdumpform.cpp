/*
 * The fixed-size dump window holds one read-only plain-text area whose vertical scrollbar always
 * shows. This file also wraps clearing that area, appending lines to it and reading its text.
 */
#include "dbdumpform.h"

#include <QPlainTextEdit>

#include "centreonscreen.h"
#include "uifont.h"

namespace hoshi {

TDBDUMPForm::TDBDUMPForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("DBDUMPForm"));
    setFont(uiFont());
    setFixedSize(708, 517);

    memo = new QPlainTextEdit(QStringLiteral("Memo1"), this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(4, 4, 700, 441);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setReadOnly(true);

    centreOnScreen(*this);
}

void TDBDUMPForm::clearLines() {
    memo->clear();
}

// Each call adds one paragraph at the end.
void TDBDUMPForm::appendLine(const QString& line) {
    memo->appendPlainText(line);
}

QString TDBDUMPForm::text() const {
    return memo->toPlainText();
}

} // namespace hoshi
