#pragma once

#include "platform/decodedtext.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The AVX2 paths of the text codec, taken on processors that have it. Each does in one pass what
// the portable code does in several; where a file holds something they leave to it (a Unicode
// line end), they return nothing and the portable code runs instead.
namespace platform::vectorcodec {

bool available();

// bytes without their BOM, if any; the result's encoding is Utf8 or Latin1.
std::optional<DecodedText> decode(QByteArrayView bytes, bool bom);

// The bytes of text with its recorded line ends, for UTF-8 (stray bytes kept) or Latin-1.
std::optional<QByteArray> encode(const DecodedText &decoded);

} // namespace platform::vectorcodec
