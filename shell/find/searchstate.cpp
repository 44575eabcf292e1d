#include "shell/find/searchstate.h"

#include <QStringView>

namespace find {

SearchState &searchState() {
    static SearchState state;
    return state;
}

QString toCapitals(const QString &s) {
    // QString::toUpper applies full case mappings ("ß" becomes "SS") and would shift every
    // position after such a letter; a one-for-one mapping keeps matches where they are.
    QString result;
    result.reserve(s.size());
    for (qsizetype i = 0; i < s.size();) {
        const bool pair =
            i + 1 < s.size() && s.at(i).isHighSurrogate() && s.at(i + 1).isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(s.at(i), s.at(i + 1)) : s.at(i).unicode();
        char32_t upper = QChar::toUpper(c);
        if (QChar::requiresSurrogates(upper) != pair)
            upper = c;
        if (pair) {
            result.append(QChar::highSurrogate(upper));
            result.append(QChar::lowSurrogate(upper));
        } else {
            result.append(QChar(char16_t(upper)));
        }
        i += pair ? 2 : 1;
    }
    return result;
}

SearchResult matchAt(const QString &text, int caret, const SearchState &state) {
    // Stepping on from where the last search left the caret skips the match standing there.
    const int off = state.searchFromCaret ? 0 : (caret == state.lastSearchPos ? 1 : 0);
    const qsizetype s = qsizetype(caret) + off;

    const bool matchCase = state.searchMatchCase != 0;
    const QString what = matchCase ? state.searchText : toCapitals(state.searchText);
    const QString hay = matchCase ? text : toCapitals(text);
    const qsizetype len = what.size();
    if (len == 0)
        return {};

    qsizetype pos = 0;
    if (state.searchDirection == 1) {
        if (s >= 0 && s + 1 <= hay.size())
            pos = hay.indexOf(what, s, Qt::CaseSensitive) + 1;
    } else {
        // Start positions s - 1 down to 1; the highest that can hold a whole match comes first.
        const QStringView view(hay);
        for (qsizetype p = qMin(s - 1, hay.size() - len + 1); p >= 1; --p) {
            if (view.mid(p - 1, len) == what) {
                pos = p;
                break;
            }
        }
    }
    return pos > 0 ? SearchResult{int(pos), int(len)} : SearchResult{};
}

} // namespace find
