/*
 * Carries out the editing commands by setting the box's selection and replacing it through
 * setSelText(). The larger commands are built from the smaller ones: cutting copies before it
 * empties the selection, and replacing everything selects all before it pastes. Nothing is
 * remembered here between calls.
 */
#include "shell/editcommands.h"

#include "platform/textbox.h"

#include <QClipboard>
#include <QGuiApplication>

namespace editcommands {

void copySelection(platform::TextBox &box) {
    QGuiApplication::clipboard()->setText(box.selectedTextWithLineEnds());
}

void cutSelection(platform::TextBox &box) {
    copySelection(box);
    box.setSelText(QString());
}

void pasteClipboard(platform::TextBox &box) {
    box.setSelText(QGuiApplication::clipboard()->text());
}

void deleteForward(platform::TextBox &box) {
    const QString text = box.text();
    const int start = box.selStart();
    if (start >= text.size())
        return;
    if (box.selLength() == 0) {
        // With the caret at 1 in "a\r\nb" two characters are selected, so no lone LF stays behind.
        const bool lineEnd = text.at(start) == QLatin1Char('\r') && start + 1 < text.size();
        box.setSelection(start, lineEnd ? 2 : 1);
    }
    box.setSelText(QString());
}

void selectAll(platform::TextBox &box) {
    box.setSelection(0, int(box.text().size()));
}

void replaceAll(platform::TextBox &box) {
    selectAll(box);
    pasteClipboard(box);
}

namespace {

// The locale's long time without its time-zone field: the general date-and-time form of a desktop
// shows the clock time only.
QString longTimeFormatWithoutZone(const QLocale &locale) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        // Quoted text in a time format is literal, so only an unquoted t is the zone: "HH:mm:ss t"
        // ends as "HH:mm:ss" once trimmed.
        if (!quoted && c == QLatin1Char('t'))
            continue;
        result += c;
    }
    return result.trimmed();
}

} // namespace

QString timeDateText(const QDateTime &when, const QLocale &locale) {
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), longTimeFormatWithoutZone(locale));
}

void insertTimeDate(platform::TextBox &box) {
    box.setSelText(timeDateText(QDateTime::currentDateTime(), QLocale()));
}

} // namespace editcommands
