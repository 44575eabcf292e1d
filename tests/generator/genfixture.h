#pragma once

#include "generator/rwxscript.h"
#include "settings/generatorsettings.h"
#include "model/prototypemodel.h"

#include <QLocale>
#include <QStringList>

// Small helpers shared by the generator tests: the prototype the Quad Maker starts with, corner
// moves that keep the back bottom z as text, and the script cut into lines.
namespace genfixture {

using model::Axis;
using model::Corner;

inline bool isFront(Corner c) {
    return c == Corner::fTl || c == Corner::fBl || c == Corner::fTr || c == Corner::fBr;
}
inline bool isTop(Corner c) {
    return c == Corner::fTl || c == Corner::bTl || c == Corner::fTr || c == Corner::bTr;
}
inline bool isLeft(Corner c) {
    return c == Corner::fTl || c == Corner::bTl || c == Corner::fBl || c == Corner::bBl;
}
inline bool heldAsText(Corner c, Axis a) {
    return a == Axis::z && (c == Corner::bBl || c == Corner::bBr);
}

// Sets one coordinate as a synchronisation would: bBl and bBr keep their z as the coordinate text
// in the given locale.
inline void setCorner(model::PrototypeModel &m, int unit, Corner c, Axis a, float value,
                      const QLocale &locale = QLocale()) {
    model::BuildingUnit &u = m.unit(unit);
    if (heldAsText(c, a)) {
        const QString text = model::coordText(value, locale);
        (c == Corner::bBl ? u.bBlz : u.bBrz) = text;
    } else {
        u.setCoord(c, a, value);
    }
}

// Unit 1 the unit cube on y = 0 centred on x = z = 0, units 2 to 10 with every corner at the
// origin.
inline model::PrototypeModel defaultPrototype(const QLocale &locale = QLocale()) {
    model::PrototypeModel m;
    for (int u = 1; u <= model::unitCount; ++u) {
        for (int i = 0; i < model::cornerCount; ++i) {
            const auto c = Corner(i);
            const bool cube = u == 1;
            setCorner(m, u, c, Axis::x, cube ? (isLeft(c) ? -0.5f : 0.5f) : 0.0f, locale);
            setCorner(m, u, c, Axis::y, cube ? (isTop(c) ? 1.0f : 0.0f) : 0.0f, locale);
            setCorner(m, u, c, Axis::z, cube ? (isFront(c) ? 0.5f : -0.5f) : 0.0f, locale);
        }
    }
    return m;
}

// Adds d to every coordinate of one axis of a unit, as a nudge would.
inline void shiftUnit(model::PrototypeModel &m, int unit, Axis a, float d,
                      const QLocale &locale = QLocale()) {
    model::BuildingUnit &u = m.unit(unit);
    for (int i = 0; i < model::cornerCount; ++i) {
        const auto c = Corner(i);
        const float now = heldAsText(c, a)
                              ? *model::readCoordText(c == Corner::bBl ? u.bBlz : u.bBrz, locale)
                              : u.coord(c, a);
        setCorner(m, unit, c, a, now + d, locale);
    }
}

inline QStringList lines(const QString &text) {
    return text.split(QStringLiteral("\r\n"));
}

inline QString script(const model::PrototypeModel &m, const settings::GenOpts &o) {
    const generator::GenResult r = generator::genRwxScript(m, o);
    return r.ok() ? r.script : QStringLiteral("<error: %1>").arg(r.error);
}

// The prototype block of the unit named `name`, from its ProtoBegin line to the line after its
// ProtoEnd line, as a list of lines.
inline QStringList block(const QString &script, const QString &name) {
    const QStringList all = lines(script);
    const qsizetype begin = all.indexOf(QStringLiteral("ProtoBegin ") + name);
    if (begin < 0)
        return {};
    qsizetype end = begin;
    while (end < all.size() && !all[end].startsWith(QStringLiteral("ProtoEnd")))
        ++end;
    return all.mid(begin, end - begin + 2);
}

inline settings::GenOpts onlyUnits(std::initializer_list<int> units) {
    settings::GenOpts o = settings::defaultGenOpts();
    for (int u = 1; u <= model::unitCount; ++u)
        o.unit(u).UseQuad = 0;
    for (int u : units)
        o.unit(u).UseQuad = 1;
    return o;
}

} // namespace genfixture
