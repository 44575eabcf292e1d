#pragma once

#include "settings/generatorsettings.h"
#include "model/prototypemodel.h"

#include <QString>

namespace generator {

// The outcome of one Generate. On success `script` is the whole RWX script (CR LF line ends, no
// line end after the final "Modelend") and `error` is empty. When a unit cannot be written (a
// texture scale that is no number) `script` is empty and `error` is the message to show; the
// caller then leaves the code view and the clipboard as they were.
struct GenResult {
    QString script;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// The RWX script of the units ticked in `opts`, from their corners in `model`. Pure: reads both
// arguments only, the same inputs always give the same text, and no number depends on the locale.
GenResult genRwxScript(const model::PrototypeModel &model, const settings::GenOpts &opts);

} // namespace generator
