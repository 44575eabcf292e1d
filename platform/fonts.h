#pragma once

namespace platform {

// The layouts were drawn for "MS Sans Serif", which Linux lacks; map it to a metric-close family
// so that captions keep fitting their fixed boxes.
void installFontSubstitutions();

} // namespace platform
