#pragma once
// The settings file "hoshimi.ini", the only persistent state of the program.
// Everything that reads or writes a setting goes through these functions;
// each call reads the file anew or writes one key at once.
//
//   section  key     value                       default
//   sound    check   "True" plays the start-up   "True"
//                    tune; anything else is off
//   owner    title   report title, free text     ""
//   owner    tel     telephone number as typed   ""
//   calendar monday  "True": the good-direction  "True"
//                    calendar's weeks start on
//                    Monday, else on Sunday
//   plan     sectors the planner's sectors        "45"  ("45" or "30-60")
//   plan     declination  as typed (西偏7.5)      "0"
//   plan     margin  the border warning's degrees "3"
//   plan     line    the line searched            "geodesic" ("geodesic" or "rhumb")
//
// The file lives in the folder "Hoshikura" of the platform's folder for
// settings (~/.config/Hoshikura on Linux), created at the first write; every
// program of the project reads the same file.
// Writers throw Error "hoshimi.ini に書き込めません" when the write is refused,
// leaving the stored value as it was.
// A settings file that cannot be read (not a regular file, over the size
// cap, no permission) reads as defaults and is never overwritten; problem()
// says so for a program to tell its user at start-up.

#include <QString>

namespace hoshi::settings {

inline constexpr char fileName[] = "hoshimi.ini";

// Points the settings at another folder (tests); an empty folder goes back
// to the platform's place.
void setFolder(const QString& folder);
QString folder();
QString filePath();

// Why the settings file cannot be read, in the user's words; empty when it
// can (or does not exist yet).
QString problem();

bool soundOn();
void setSoundOn(bool on);

QString ownerTitle();
void setOwnerTitle(const QString& title);

QString ownerTel();
void setOwnerTel(const QString& tel);

bool weekStartsMonday();
void setWeekStartsMonday(bool monday);
// The planner's last choices, as texts; the planner checks them when it uses them.
struct PlanChoices {
    QString sectors = QStringLiteral("45");
    QString declination = QStringLiteral("0");
    QString margin = QStringLiteral("3");
    QString line = QStringLiteral("geodesic");
};
PlanChoices planChoices();
// Writes the keys that differ from the file's.
void setPlanChoices(const PlanChoices& choices);

} // namespace hoshi::settings
