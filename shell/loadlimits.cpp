/*
 * Decides whether a text can be loaded and shown, judging by memory and by the shape of its lines.
 * currentMemory collects the system's figures and memoryRefusal weighs an estimated cost against
 * them, part of it growing with the longest line. longLineRefusal looks for a line too costly to
 * wrap. Both refusals return the message for the user, or an empty string when nothing stands in
 * the way.
 */
#include "shell/loadlimits.h"

#include <QFile>
#include <QLocale>
#include <QTextBoundaryFinder>

#include <sys/resource.h>
#include <unistd.h>

namespace loadlimits {

namespace {

// The key matches only at the start of a line, so the caller puts a newline before the text to let
// the first line match. "MemAvailable:  2048 kB" gives 2048 * 1024 = 2097152; a missing key or a
// non-number gives nullopt.
std::optional<qint64> fieldOf(const QByteArray &text, const QByteArray &key) {
    const qsizetype at = text.indexOf('\n' + key);
    if (at < 0)
        return std::nullopt;
    const qsizetype from = at + 1 + key.size();
    const qsizetype end = text.indexOf('\n', from);
    bool ok = false;
    const qint64 kib = text.mid(from, end - from).trimmed().split(' ').value(0).toLongLong(&ok);
    return ok ? std::optional<qint64>(kib * 1024) : std::nullopt;
}

QString megabytes(long double bytes) {
    return QLocale::c().toString(double(bytes / (1024 * 1024)), 'f', 0) + QStringLiteral(" MB");
}

} // namespace

MemoryFigures currentMemory() {
    MemoryFigures figures;
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        figures.addressSpaceLimit = qint64(limit.rlim_cur);
    QFile statm(QStringLiteral("/proc/self/statm"));
    // The first field counts pages of address space: 25600 pages of 4096 bytes make 104857600
    // bytes.
    if (statm.open(QIODevice::ReadOnly))
        figures.addressSpaceUsed =
            statm.readAll().split(' ').value(0).toLongLong() * ::sysconf(_SC_PAGESIZE);
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly))
        figures.available = fieldOf('\n' + meminfo.readAll(), "MemAvailable:");
    return figures;
}

QString memoryRefusal(qint64 fileSize, qint64 longestLine, const MemoryFigures &memory) {
    std::optional<qint64> room;
    if (memory.addressSpaceLimit)
        room = *memory.addressSpaceLimit - memory.addressSpaceUsed;
    // The tighter bound wins: a limit of 1000 MB with 400 in use leaves 600, but 500 available
    // makes the room 500. With neither figure known, nothing is refused.
    if (memory.available)
        room = room ? qMin(*room, *memory.available) : *memory.available;
    if (!room)
        return {};
    // In long double: a sparse file can be of any size, and the products overflow.
    const long double cost =
        (long double)fileSize * costPerFileByte + (long double)longestLine * layoutCostPerCharacter;
    if (cost <= (long double)(*room - workingReserve))
        return {};
    return QStringLiteral("The file is %1; holding it takes about %2 of memory, and the program "
                          "can have %3.")
        .arg(megabytes(fileSize), megabytes(cost), megabytes(qMax<qint64>(0, *room)));
}

qsizetype lineWrapCost(QStringView line) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, line);
    qsizetype cost = 0;
    qsizetype last = 0;
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) {
        // Adds up only stretches between break positions that exceed longStretch. If that were
        // 100, stretches of 40, 150 and 200 would cost 350.
        if (at - last > longStretch)
            cost += at - last;
        last = at;
    }
    return cost;
}

// Calls f(number, line) for each line of the text, from 1, until it returns true.
template <typename F> void forEachLine(QStringView text, F f) {
    qsizetype from = 0;
    // The <= gives an empty text one empty line, and "a\n" a second, empty one.
    for (qsizetype number = 1; from <= text.size(); ++number) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        if (f(number, text.sliced(from, end - from)))
            return;
        from = end + 1;
    }
}

qsizetype longestLine(QStringView text) {
    qsizetype longest = 0;
    forEachLine(text, [&](qsizetype, QStringView line) {
        longest = qMax(longest, line.size());
        return false;
    });
    return longest;
}

QString longLineRefusal(QStringView text) {
    QString why;
    forEachLine(text, [&](qsizetype number, QStringView line) {
        // A line no longer than the limit cannot cost more; most lines stop here.
        if (line.size() > longestWrappableRun && lineWrapCost(line) > longestWrappableRun)
            why = QStringLiteral("Line %1 has too long a stretch without a space to be shown "
                                 "wrapped.")
                      .arg(number);
        return !why.isEmpty();
    });
    return why;
}

} // namespace loadlimits
