/*
 * Maps each named setting to a section and key of one profile file at filePath(). Every getter
 * builds a fresh ProfileFile and reads the file anew, falling back to the default that the getter
 * passes. Every setter writes one key at once. The folder is the override set by setFolder, or the
 * platform's settings folder when the override is empty.
 */
#include "settings.h"

#include <QDir>
#include <QStandardPaths>

#include "profilefile.h"

namespace hoshi::settings {

namespace {

// A function-local static, so the override exists before any setting is read; it starts empty.
QString& folderOverride() {
    static QString folder;
    return folder;
}

QString read(QStringView section, QStringView key, const QString& fallback = {}) {
    return ProfileFile(filePath()).read(section, key, fallback);
}

void write(QStringView section, QStringView key, const QString& value) {
    QDir().mkpath(folder()); // a folder that cannot be made shows as a refused write
    ProfileFile(filePath()).write(section, key, value);
}

} // namespace

void setFolder(const QString& folder) {
    folderOverride() = folder;
}

QString folder() {
    const QString& f = folderOverride();
    // The program's folder whatever the reading program is called (the
    // board printer reads the footer from it too).
    return f.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                             QStringLiteral("/Hoshikura")
                       : f;
}

// For example, after setFolder("/tmp/t") this gives "/tmp/t/hoshimi.ini".
QString filePath() {
    return QDir(folder()).filePath(QString::fromLatin1(fileName));
}

QString problem() {
    return ProfileFile(filePath()).problem().value_or(QString());
}

// Only the exact text "True" counts as on, so "true" or "1" reads as off. A missing key or an
// unreadable file reads as on.
bool soundOn() {
    return read(u"sound", u"check", QStringLiteral("True")) == u"True";
}

void setSoundOn(bool on) {
    write(u"sound", u"check", on ? QStringLiteral("True") : QStringLiteral("False"));
}

QString ownerTitle() {
    return read(u"owner", u"title");
}

void setOwnerTitle(const QString& title) {
    write(u"owner", u"title", title);
}

QString ownerTel() {
    return read(u"owner", u"tel");
}

void setOwnerTel(const QString& tel) {
    write(u"owner", u"tel", tel);
}

bool weekStartsMonday() {
    return read(u"calendar", u"monday", QStringLiteral("True")) == u"True";
}

void setWeekStartsMonday(bool monday) {
    write(u"calendar", u"monday", monday ? QStringLiteral("True") : QStringLiteral("False"));
}

PlanChoices planChoices() {
    // The member initialisers of PlanChoices supply each key's fallback.
    const PlanChoices d;
    return {read(u"plan", u"sectors", d.sectors), read(u"plan", u"declination", d.declination),
            read(u"plan", u"margin", d.margin), read(u"plan", u"line", d.line)};
}

void setPlanChoices(const PlanChoices& choices) {
    // Compares with what the file holds now, defaults included, so a choice equal to a missing
    // key's default is never written. Each key is written separately, so a throw partway leaves
    // the earlier keys written.
    const PlanChoices old = planChoices();
    if (choices.sectors != old.sectors) write(u"plan", u"sectors", choices.sectors);
    if (choices.declination != old.declination) write(u"plan", u"declination", choices.declination);
    if (choices.margin != old.margin) write(u"plan", u"margin", choices.margin);
    if (choices.line != old.line) write(u"plan", u"line", choices.line);
}

} // namespace hoshi::settings
