#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// What a file may be for its document to be held and shown: the memory its loading costs beside
// what the program can still have, and the longest stretch without a break opportunity that the
// text box can wrap in about a second.
namespace loadlimits {

// A loaded document costs about this many bytes for each byte of its file at its peak: the
// bytes, the decoded text and the document, with the layout of the lines on screen.
inline constexpr qint64 costPerFileByte = 12;
// A line on screen is laid out whole, at this many bytes for each of its characters.
inline constexpr qint64 layoutCostPerCharacter = 28;
// Kept free for everything else: the loading thread and its heap, dialogs, the other documents'
// editing.
inline constexpr qint64 workingReserve = 256ll * 1024 * 1024;

// What the system reports about memory, in bytes; nothing where it has no figure.
struct MemoryFigures {
    std::optional<qint64> addressSpaceLimit; // nothing when unlimited
    qint64 addressSpaceUsed = 0;
    std::optional<qint64> available; // what the system could give without swapping
};

// Read now from the system: RLIMIT_AS, /proc/self/statm and MemAvailable in /proc/meminfo.
MemoryFigures currentMemory();

// Empty when a file of this size, whose longest line has that many characters (0 while not yet
// known), can be held; otherwise why not, for the user.
QString memoryRefusal(qint64 fileSize, qint64 longestLine, const MemoryFigures &memory);

// Wrapping a stretch without a break opportunity takes time that grows with the square of its
// length, and stretches of one line add up: a line is refused when its stretches longer than
// longStretch, together, are longer than this. That is wrapped in under a second at the size a
// document window opens with; shorter stretches are wrapped as quickly as words.
inline constexpr qsizetype longestWrappableRun = 100000;
inline constexpr qsizetype longStretch = 1000;

// The length of the line's stretches longer than longStretch without a break opportunity (as Qt's
// line breaker finds them), together.
qsizetype lineWrapCost(QStringView line);

// The number of characters of the text's longest line (lines end at '\n').
qsizetype longestLine(QStringView text);

// Empty when every line of the text can be wrapped in time; otherwise why not.
QString longLineRefusal(QStringView text);

} // namespace loadlimits
