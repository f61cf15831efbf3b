// A second program holding a calendar open, for the tests of an import or a
// generate meeting an open program: it opens the three tables of a folder
// as the program's store does, says "open", then takes commands, one a line:
//   post KEY FIELD VALUE   edits a day record and posts it: "ok" or "error TEXT"
//   die FIELD VALUE        sets FIELD of every day record in one transaction
//                          that is killed (SIGKILL) before it commits: the
//                          day table's journal stays behind, hot
//   quit
#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <csignal>
#include <iostream>
#include <string>

#include "boardrun.h"
#include "errors.h"
#include "hoshimidb1.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    hoshi::Thoshimidb1 store;
    if (auto error = store.hoshimidb1Create(QString::fromLocal8Bit(argv[1]), hoshi::computeBoards)) {
        std::cout << "error " << error->toStdString() << std::endl;
        return 1;
    }
    std::cout << "open" << std::endl;
    for (std::string command; std::cin >> command;) {
        if (command == "quit") break;
        if (command == "die") {
            std::string field, value;
            std::cin >> field >> value;
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dying"));
            db.setDatabaseName(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("暦日.DB")));
            QSqlQuery q(db.open() ? db : QSqlDatabase());
            // A cache of a few pages spills the changed pages into the table
            // before the commit, as a long post does.
            q.exec(QStringLiteral("PRAGMA cache_size = 2"));
            q.exec(QStringLiteral("BEGIN IMMEDIATE"));
            const bool updated =
                q.exec(QStringLiteral("UPDATE \"暦日\" SET \"%1\" = '%2'")
                           .arg(QString::fromStdString(field), QString::fromStdString(value)));
            std::cout << (updated ? "dying" : "error") << std::endl;
            std::raise(SIGKILL);
        }
        if (command != "post") continue;
        std::string key, value;
        int field = 0;
        std::cin >> key >> field >> value;
        try {
            if (!store.dayTable.findKey(key)) throw hoshi::Error("no record " + key);
            store.dayTable.edit();
            store.dayTable.setField(field, value);
            store.dayTable.post();
            std::cout << "ok" << std::endl;
        } catch (const std::exception& e) {
            std::cout << "error " << e.what() << std::endl;
        }
    }
    return 0;
}
