/*
 * Builds the whole script as text from a model and the options. run asks genUnit1 for unit 1,
 * which can carry textures, and genUnit for each of the others. Each reads its corners as whole
 * thousandths, appends a prototype with vertices and quads to a shared accumulator, and adds one
 * instance line. The pieces are joined after the last unit has succeeded; the first bad coordinate
 * or scale ends the run with a message and an empty script. The constant tables hold the geometry
 * of the faces, and the order of their rows is that of the Face values.
 */
#include "generator/rwxscript.h"

#include "generator/rwxnumbers.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace generator {

namespace {

using model::Axis;
using model::Corner;
using settings::FaceOpts;

const QString crlf = QStringLiteral("\r\n");
// The base color line of a unit when the outer base color is not chosen or blank.
const QString greyBaseColorLine = QStringLiteral("    Color 0.8 0.8 0.8");

// These values index the face tables and the faces of a unit's settings, so a new order here would
// have to be made in all of them.
enum Face { Front, Back, Left, Right, Top, Bottom };

// The settings hold one record for each unit of the model.
static_assert(settings::unitCount == model::unitCount);

// Corners of each face in the order units 2 to 10 write them.
constexpr std::array<std::array<Corner, 4>, settings::faceCount> boxFaceCorners{{
    {Corner::fTl, Corner::fBl, Corner::fBr, Corner::fTr},
    {Corner::bTl, Corner::bTr, Corner::bBr, Corner::bBl},
    {Corner::bTl, Corner::bBl, Corner::fBl, Corner::fTl},
    {Corner::fTr, Corner::fBr, Corner::bBr, Corner::bTr},
    {Corner::bTl, Corner::fTl, Corner::fTr, Corner::bTr},
    {Corner::fBr, Corner::fBl, Corner::bBl, Corner::bBr},
}};

// Unit 1's corners of each face by texture slot 1 to 4 (top left, bottom left, bottom right and
// top right at rotation 0), and the slot of each Vertex line in writing order. Back and Bottom
// write their slots 3, 4, 1, 2.
constexpr std::array<std::array<Corner, 4>, settings::faceCount> slotCorners{{
    {Corner::fTl, Corner::fBl, Corner::fBr, Corner::fTr},
    {Corner::bTr, Corner::bBr, Corner::bBl, Corner::bTl},
    {Corner::bTl, Corner::bBl, Corner::fBl, Corner::fTl},
    {Corner::fTr, Corner::fBr, Corner::bBr, Corner::bTr},
    {Corner::bTl, Corner::fTl, Corner::fTr, Corner::bTr},
    {Corner::fBl, Corner::bBl, Corner::bBr, Corner::fBr},
}};
// The slots count from 1. A corner and its UV statement travel together, so this table changes the
// order of the lines but not the texture on the face.
constexpr std::array<std::array<int, 4>, settings::faceCount> writtenSlots{{
    {1, 2, 3, 4},
    {3, 4, 1, 2},
    {1, 2, 3, 4},
    {1, 2, 3, 4},
    {1, 2, 3, 4},
    {3, 4, 1, 2},
}};

// One coordinate difference: a.axis - b.axis, or |a.axis| - |b.axis|.
struct Difference {
    Corner a;
    Corner b;
    Axis axis;
    // Compares distances from the origin instead of positions. With a = -500 and b = -400 the
    // result is 100 rather than -100. The Left and Right offsets use it.
    bool absolute = false;
};

// Edge lengths L, B, R, T of each face.
constexpr std::array<std::array<Difference, 4>, settings::faceCount> edgeLengths{{
    {{{Corner::fTl, Corner::fBl, Axis::y},
      {Corner::fBr, Corner::fBl, Axis::x},
      {Corner::fTr, Corner::fBr, Axis::y},
      {Corner::fTr, Corner::fTl, Axis::x}}},
    {{{Corner::bTr, Corner::bBr, Axis::y},
      {Corner::bBr, Corner::bBl, Axis::x},
      {Corner::bTl, Corner::bBl, Axis::y},
      {Corner::bTr, Corner::bTl, Axis::x}}},
    {{{Corner::bTl, Corner::bBl, Axis::y},
      {Corner::fBl, Corner::bBl, Axis::z},
      {Corner::fTl, Corner::fBl, Axis::y},
      {Corner::fTl, Corner::bTl, Axis::z}}},
    {{{Corner::fTr, Corner::fBr, Axis::y},
      {Corner::fBr, Corner::bBr, Axis::z},
      {Corner::bTr, Corner::bBr, Axis::y},
      {Corner::fTr, Corner::bTr, Axis::z}}},
    {{{Corner::fTl, Corner::bTl, Axis::z},
      {Corner::fTr, Corner::fTl, Axis::x},
      {Corner::fTr, Corner::bTr, Axis::z},
      {Corner::bTr, Corner::bTl, Axis::x}}},
    {{{Corner::fBl, Corner::bBl, Axis::z},
      {Corner::bBr, Corner::bBl, Axis::x},
      {Corner::fBr, Corner::bBr, Axis::z},
      {Corner::fBr, Corner::fBl, Axis::x}}},
}};

// The offset of each face at rotations 0, 90, 180 and 270; none where the face has no offset.
using Offset = std::optional<Difference>;
// An empty entry differs from an offset that happens to be 0. Empty gives form Z; 0 gives P on
// Front, Back, Left and Top and N on Right and Bottom, and the forms write zero differently ("0"
// or "0.0").
const std::array<std::array<Offset, 4>, settings::faceCount> offsets{{
    {Difference{Corner::fTl, Corner::fBl, Axis::x}, std::nullopt,
     Difference{Corner::fTr, Corner::fBr, Axis::x}, std::nullopt},
    {Difference{Corner::bBr, Corner::bTr, Axis::x}, std::nullopt,
     Difference{Corner::bBl, Corner::bTl, Axis::x}, std::nullopt},
    {Difference{Corner::bBl, Corner::bTl, Axis::z, true}, std::nullopt,
     Difference{Corner::fTl, Corner::fBl, Axis::z, true}, std::nullopt},
    {Difference{Corner::fBr, Corner::fTr, Axis::z, true}, std::nullopt,
     Difference{Corner::bTr, Corner::bBr, Axis::z, true}, std::nullopt},
    {Difference{Corner::bTl, Corner::fTl, Axis::x}, Difference{Corner::bTr, Corner::bTl, Axis::z},
     Difference{Corner::bTl, Corner::fTl, Axis::x}, Difference{Corner::fTr, Corner::fTl, Axis::z}},
    {Difference{Corner::bBl, Corner::fBl, Axis::x}, Difference{Corner::fBr, Corner::fBl, Axis::z},
     Difference{Corner::bBl, Corner::fBl, Axis::x}, Difference{Corner::bBr, Corner::bBl, Axis::z}},
}};

// The 24 coordinates of one unit as whole thousandths, each within maxThousandths.
struct UnitCorners {
    std::array<std::array<qint64, 3>, model::cornerCount> n{};

    // The enum values serve directly as indexes, the same way readCorners stores them.
    qint64 at(Corner c, Axis a) const { return n[std::size_t(c)][std::size_t(a)]; }
    qint64 operator()(const Difference &d) const {
        const qint64 a = at(d.a, d.axis);
        const qint64 b = at(d.b, d.axis);
        return d.absolute ? std::abs(a) - std::abs(b) : a - b;
    }
};

// Empty text counts as blank. Only spaces are skipped, so a tab makes the text count as filled.
bool isBlank(const QString &text) {
    for (const QChar c : text) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
}

// Ends with a blank and no line end; the caller adds the "#UV " mark, a UV statement or just the
// line end.
QString vertexLine(const UnitCorners &corners, Corner c) {
    return QStringLiteral("     Vertex ") + vertexCoordText(corners.at(c, Axis::x)) +
           QLatin1Char(' ') + vertexCoordText(corners.at(c, Axis::y)) + QLatin1Char(' ') +
           vertexCoordText(corners.at(c, Axis::z)) + QLatin1Char(' ');
}

// Each used face's attribute text, then its quad over its four vertices in the order written.
void appendQuads(QString &proto, const std::array<QString, settings::faceCount> &faceAttr,
                 int faceCount, const QString &indent) {
    // Vertices are numbered from 1 within a prototype, four to a used face: the second one gives
    // "Quad 5 6 7 8". This holds because both callers write the vertices of used faces in the same
    // order as their entries in faceAttr.
    for (int k = 1; k <= faceCount; ++k) {
        proto += faceAttr[std::size_t(k - 1)] + indent +
                 QStringLiteral("Quad %1 %2 %3 %4")
                     .arg(4 * k - 3)
                     .arg(4 * k - 2)
                     .arg(4 * k - 1)
                     .arg(4 * k) +
                 crlf;
    }
}

// Which statements take the offset in U: the first and fourth in P, the second and third in N,
// none in Z.
enum class UvForm { P, N, Z };

// A face without an offset at its rotation (the sides at 90 and 270) takes form Z.
UvForm uvForm(int face, const Offset &offset, qint64 o) {
    if (!offset)
        return UvForm::Z;
    // The sign of the offset says whether the top or the bottom edge starts further in. On Front,
    // fTl at x 100 above fBl at x 0 gives 100 and form P, which shifts the top. Right and Bottom
    // have their own tests because their differences are taken the other way round.
    switch (face) {
    case Right:
        return o > 0 ? UvForm::P : UvForm::N;
    case Bottom:
        return o < 0 ? UvForm::P : UvForm::N;
    default:
        return o < 0 ? UvForm::N : UvForm::P;
    }
}

// cornerUV1 to cornerUV4: the UV statements of slots 1 to 4 of a textured face of unit 1.
std::array<QString, 4> texCoords(const UnitCorners &corners, int face, int rotation,
                                 const ScaleFactor &u, const ScaleFactor &v) {
    const auto &edges = edgeLengths[std::size_t(face)];
    // a, b, c, d: the edges L, B, R, T turned by the rotation.
    std::array<qint64, 4> turned{};
    // Adding 4 keeps the index from going negative. At rotation 1 (90 degrees) a, b, c, d become
    // T, L, B, R.
    for (int i = 0; i < 4; ++i)
        turned[std::size_t(i)] = corners(edges[std::size_t((i + 4 - rotation) % 4)]);
    const auto [a, b, c, d] = turned;

    const Offset &offset = offsets[std::size_t(face)][std::size_t(rotation)];
    const qint64 o = offset ? corners(*offset) : 0;
    // The sign has already chosen the form, so the statements need just the size.
    const qint64 m = std::abs(o);
    const UvForm form = uvForm(face, offset, o);

    const QString uv = QStringLiteral("UV ");
    std::array<QString, 4> line;
    // line holds top left, bottom left, bottom right and top right, with V growing downwards. A
    // Front 1000 wide and 1125 high, not slanted, with scales 1.25 and 0.75, gives "0.0 0", "0
    // 0.84", "1.25 0.84" and "1.25 0".
    switch (form) {
    case UvForm::P:
        line[0] = uv + u.uvText(m) + QStringLiteral(" 0 ");
        // Top at 90 and 270 gets one more trailing blank in this form; it affects the text, not
        // the values.
        if (face == Top && rotation % 2 == 1)
            line[0] += QLatin1Char(' ');
        line[1] = uv + QStringLiteral("0 ") + v.uvText(a);
        line[2] = uv + u.uvText(b) + QLatin1Char(' ') + v.uvText(c);
        // Edge and offset are each at most twice maxThousandths, so the sum stays within the 8
        // times that uvText accepts.
        line[3] = uv + u.uvText(d + m) + QStringLiteral(" 0");
        break;
    case UvForm::N:
        line[0] = uv + QStringLiteral("0 0 ");
        line[1] = uv + u.uvText(m) + QLatin1Char(' ') + v.uvText(a);
        line[2] = uv + u.uvText(b + m) + QLatin1Char(' ') + v.uvText(c);
        line[3] = uv + u.uvText(d) + QStringLiteral(" 0");
        break;
    case UvForm::Z:
        line[0] = uv + QStringLiteral("0 0 ");
        line[1] = uv + QStringLiteral("0 ") + v.uvText(a);
        line[2] = uv + u.uvText(b) + QLatin1Char(' ') + v.uvText(c);
        line[3] = uv + u.uvText(d) + QStringLiteral(" 0");
        break;
    }

    std::array<QString, 4> cornerUV;
    // Turns the statements against the slots: at rotation 1 slot 1 takes the second statement and
    // slot 4 the first.
    for (int s = 0; s < 4; ++s)
        cornerUV[std::size_t(s)] = line[std::size_t((s + rotation) % 4)] + crlf;
    return cornerUV;
}

// Carries one generation: the inputs by reference, the text collected so far and the message of a
// failure. The generating methods return false after setting m_error, and run then drops the
// collected text, so they may stop halfway through a unit.
class RwxGen {
public:
    RwxGen(const model::PrototypeModel &model, const settings::GenOpts &opts)
        : m_model(model)
        , m_opts(opts) {}

    GenResult run();

private:
    struct Accumulators {
        QString protoText1; // units 1 to 3
        QString protoText2; // units 4 to 6
        QString protoText3; // units 7 to 10
        QString instanceText;
    };

    // On false, corners may be partly filled and must not be used.
    bool readCorners(int u, UnitCorners &corners);
    bool genUnit1();
    bool genUnit(int u); // genUnit2 to genUnit10: one routine taking the unit
    QString &protoTextOf(int u);

    // References, not copies: model and options must outlive this object. genRwxScript ensures
    // that by using it within a single expression.
    const model::PrototypeModel &m_model;
    const settings::GenOpts &m_opts;
    Accumulators m_acc;
    QString m_error;
};

// Gives a reference into m_acc, so appending to it extends the script. genUnit1 writes to
// protoText1 directly.
QString &RwxGen::protoTextOf(int u) {
    if (u <= 3)
        return m_acc.protoText1;
    if (u <= 6)
        return m_acc.protoText2;
    return m_acc.protoText3;
}

// Fills the corners in two passes, first the coordinates held as floats and then the two z values
// held as text. The first one that cannot be written ends the reading, with a message naming axis,
// corner and unit.
bool RwxGen::readCorners(int u, UnitCorners &corners) {
    const model::BuildingUnit &unit = m_model.unit(u);
    // Which coordinate, for a message.
    auto coordinate = [u](Corner c, Axis a) {
        return QStringLiteral("The %1 coordinate of corner %2 of building unit %3")
            .arg(model::axisLetter(a))
            .arg(model::cornerName(c))
            .arg(u);
    };
    auto tooFar = [&coordinate](Corner c, Axis a, const QString &shown) {
        return coordinate(c, a) +
               QStringLiteral(" is \"%1\", which lies too far from the origin to be written.")
                   .arg(shown);
    };
    for (int c = 0; c < model::cornerCount; ++c) {
        for (int a = 0; a < 3; ++a) {
            const float value = unit.coords[std::size_t(c)][std::size_t(a)];
            if (model::BuildingUnit::isTextCoord(Corner(c), Axis(a)))
                continue; // its float is never read
            const std::optional<qint64> n = thousandths(value);
            if (!n) {
                // Nine significant digits are enough to tell any two floats apart, so the message
                // shows the exact value held.
                const QString shown = QString::number(double(value), 'g', 9);
                // thousandths refuses both cases with the same empty result; isfinite tells a
                // number that is too large from NaN or infinity.
                m_error = std::isfinite(value)
                              ? tooFar(Corner(c), Axis(a), shown)
                              : coordinate(Corner(c), Axis(a)) +
                                    QStringLiteral(" is \"%1\", which is no number.").arg(shown);
                return false;
            }
            corners.n[std::size_t(c)][std::size_t(a)] = *n;
        }
    }
    // The z of the two back bottom corners is held as the text of its coordinate box.
    const std::array<std::pair<Corner, const QString *>, 2> texts{
        {{Corner::bBl, &unit.bBlz}, {Corner::bBr, &unit.bBrz}}};
    for (const auto &[corner, text] : texts) {
        // Reads with the default locale, so a point and the user's own decimal separator are both
        // accepted.
        const std::optional<qint64> n = thousandthsFromText(*text);
        if (!n) {
            m_error = coordinate(corner, Axis::z) +
                      QStringLiteral(" holds \"%1\", which is no number.").arg(*text);
            return false;
        }
        // Unlike thousandths, the text reader reports a number that is too large as maxThousandths
        // + 1 with its sign, so the limit needs its own test.
        if (std::abs(*n) > maxThousandths) {
            m_error = tooFar(corner, Axis::z, *text);
            return false;
        }
        corners.n[std::size_t(corner)][std::size_t(Axis::z)] = *n;
    }
    return true;
}

// Writes one untextured unit. A unit that is not ticked adds no text and counts as success, so run
// goes on to the next.
bool RwxGen::genUnit(int u) {
    const settings::BUOpts &bu = m_opts.unit(u);
    if (bu.UseQuad != 1)
        return true;
    UnitCorners corners;
    // Reading comes before the first append, so a bad coordinate stops the unit before its
    // prototype is begun.
    if (!readCorners(u, corners))
        return false;

    QString &proto = protoTextOf(u);
    proto += QStringLiteral("ProtoBegin ") + bu.BUName + crlf;
    m_acc.instanceText += QStringLiteral("   ProtoInstance ") + bu.BUName + crlf;

    const QString baseColorLine = m_opts.BaseColorO == 1 && !isBlank(m_opts.BaseColorText1)
                                      ? QStringLiteral("    ") + m_opts.BaseColorText1
                                      : greyBaseColorLine;

    // Counts the used faces, not the position in the settings. With just Front and Left used,
    // their attributes sit at 0 and 1 and their quads are 1 to 4 and 5 to 8.
    int faceCount = 0;
    std::array<QString, settings::faceCount> faceAttr;
    for (int f = 0; f < settings::faceCount; ++f) {
        const FaceOpts &face = bu.faces[std::size_t(f)];
        if (face.UseFace != 1)
            continue;
        ++faceCount;
        // A face without a color of its own keeps an empty entry, and appendQuads then writes its
        // Quad line alone.
        if (face.UseColor == 1 && !isBlank(face.NewColor))
            faceAttr[std::size_t(faceCount - 1)] = QStringLiteral("     ") + face.NewColor + crlf;
        for (const Corner c : boxFaceCorners[std::size_t(f)])
            proto += vertexLine(corners, c) + QStringLiteral("#UV ") + crlf;
    }

    // The color goes after the vertices and before the first quad, so that it precedes every
    // face's own color line.
    proto += crlf + baseColorLine + crlf;
    appendQuads(proto, faceAttr, faceCount, QStringLiteral("    "));
    proto += QStringLiteral("ProtoEnd    # ") + bu.BUName + crlf + crlf;
    return true;
}

// Writes unit 1, whose faces may have textures. Attributes carry over from face to face, so the
// loop remembers the last color, the last texture and which kind came last, and writes what the
// next face needs to undo. The caller has already tested UseQuad.
bool RwxGen::genUnit1() {
    const settings::BUOpts &bu = m_opts.unit(1);
    UnitCorners corners;
    if (!readCorners(1, corners))
        return false;

    QString &proto = m_acc.protoText1;
    proto += QStringLiteral("ProtoBegin ") + bu.BUName + crlf;
    m_acc.instanceText += QStringLiteral("   ProtoInstance ") + bu.BUName + crlf;

    const QString baseColorLine = m_opts.BaseColorO == 1 && !isBlank(m_opts.BaseColorText1)
                                      ? m_opts.BaseColorText1
                                      : greyBaseColorLine;
    enum class Attr { None, Color, Texture };
    Attr lastAttr = Attr::None;
    QString lastColor;
    // A textured face with a blank name takes the texture last named by an earlier face, or this
    // base texture if there was none.
    QString lastTexture = m_opts.BaseTextureText1;
    const QString textureNull = QStringLiteral("     Texture Null") + crlf;

    int faceCount = 0;
    std::array<QString, settings::faceCount> faceAttr;
    for (int f = 0; f < settings::faceCount; ++f) {
        const FaceOpts &face = bu.faces[std::size_t(f)];
        if (face.UseFace != 1)
            continue;
        QString &attr = faceAttr[std::size_t(faceCount++)];

        const bool ownColor = face.UseColor == 1 && !isBlank(face.NewColor);
        // Front writes a color line whether it has its own or not; this is where the base color
        // enters unit 1, as no separate line follows the vertices.
        if (f == Front) {
            lastColor = ownColor ? face.NewColor : baseColorLine;
            attr = (ownColor ? QStringLiteral("     ") : QString()) + lastColor + crlf;
        } else if (ownColor) {
            // After a textured face the texture has to be ended first, or it would go on to cover
            // this one.
            attr = (lastAttr == Attr::Texture ? textureNull : QString()) + QStringLiteral("     ") +
                   face.NewColor + crlf;
            lastColor = face.NewColor;
        } else if (lastAttr == Attr::Texture) {
            // A plain face after a textured one ends the texture and states the remembered color
            // again. After another plain face it writes nothing.
            attr = textureNull + QStringLiteral("     ") + lastColor + crlf;
        }
        // Set even when no line was written: the texture has been ended by now, so a second plain
        // face needs no further "Texture Null".
        lastAttr = Attr::Color;

        // A face without a texture has no UV statement, so its Vertex lines just end.
        std::array<QString, 4> cornerUV{crlf, crlf, crlf, crlf};
        if (face.UseTexture == 1) {
            // Both scales are needed whatever the statements' form.
            const std::optional<ScaleFactor> u = ScaleFactor::fromText(face.UVal);
            const std::optional<ScaleFactor> v = ScaleFactor::fromText(face.VVal);
            if (!u || !v) {
                m_error = QStringLiteral("The %1 scale \"%2\" of %3 of building unit 1 is no "
                                         "number. Type a decimal number with a point, such as "
                                         "1.00.")
                              .arg(!u ? QStringLiteral("U x") : QStringLiteral("V x"),
                                   !u ? face.UVal : face.VVal, settings::faceCaption(f));
                return false;
            }
            if (!isBlank(face.NewTexture))
                lastTexture = face.NewTexture;
            // Replaces what the color branches put into attr. lastColor keeps the color, so a
            // plain face later on can still restore it.
            attr = QStringLiteral("     Texture ") + lastTexture + crlf;
            lastAttr = Attr::Texture;
            // The mask keeps the rotation within the four columns of the offset table: 5 counts as
            // 1.
            cornerUV = texCoords(corners, f, face.TexRotation & 3, *u, *v);
        }

        for (int i = 0; i < 4; ++i) {
            // Corner and UV are looked up by the same slot. Bottom starts with slot 3, so its
            // first line is bBr with the third statement.
            const int slot = writtenSlots[std::size_t(f)][std::size_t(i)];
            proto += vertexLine(corners, slotCorners[std::size_t(f)][std::size_t(slot - 1)]) +
                     cornerUV[std::size_t(slot - 1)];
        }
    }

    proto += crlf;
    // The quads here are indented by five blanks, those of the other units by four.
    appendQuads(proto, faceAttr, faceCount, QStringLiteral("     "));
    proto += QStringLiteral("ProtoEnd      # ") + bu.BUName + crlf + crlf;
    return true;
}

GenResult RwxGen::run() {
    // Built on the first call and then shared by later runs, since it depends on neither the model
    // nor the options.
    static const QString header = [] {
        const char *const lines[] = {"ModelBegin",
                                     "",
                                     "Color 0.000000 0.000000 0.000000",
                                     "Surface 0.000000 0.000000 0.000000",
                                     "Opacity 1.0",
                                     "Lightsampling Facet",
                                     "Geometrysampling solid",
                                     "Texturemodes Lit Foreshorten",
                                     "Materialmodes Null",
                                     "Texture Null",
                                     "",
                                     "Surface .5 .3 0.20"};
        QString h;
        for (const char *line : lines)
            h += QLatin1String(line) + crlf;
        return h;
    }();

    // Starts from empty texts, so a second call would not append to the first one's output.
    m_acc = {};
    // Unit 1 is tested here because genUnit1 does not look at UseQuad; genUnit does so itself.
    if (m_opts.unit(1).UseQuad == 1 && !genUnit1())
        return {QString(), m_error};
    for (int u = 2; u <= model::unitCount; ++u) {
        if (!genUnit(u))
            return {QString(), m_error};
    }

    QString script;
    // The 64 covers the fixed words and line ends added below, which come to 38 characters, so the
    // script is allocated once.
    script.reserve(header.size() + m_opts.BaseColorText1.size() + m_acc.protoText1.size() +
                   m_acc.protoText2.size() + m_acc.protoText3.size() + m_acc.instanceText.size() +
                   64);
    script += header;
    // Written whatever BaseColorO says; a blank text leaves an empty line here.
    script += m_opts.BaseColorText1 + crlf + crlf + crlf;
    script += m_acc.protoText1;
    script += m_acc.protoText2;
    script += m_acc.protoText3;
    // The instances come after all the prototypes, so each name refers to one defined above. The
    // last line, "Modelend", has no line end.
    script += QStringLiteral("Clumpbegin") + crlf + m_acc.instanceText +
              QStringLiteral("Clumpend") + crlf + crlf + QStringLiteral("Modelend");
    return {script, QString()};
}

} // namespace

GenResult genRwxScript(const model::PrototypeModel &model, const settings::GenOpts &opts) {
    return RwxGen(model, opts).run();
}

} // namespace generator
