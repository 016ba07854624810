#pragma once

#include "kit/arcade/digits.hpp"

namespace kit {

/// A bonus or penalty of seconds, such as +10s or -05s: a sign, always two digits and an "s",
/// 82 across and 30 high, laid from its top-left corner.
class SecondsImage : public Gruppo {
public:
    /// For values from -99 to 99.
    SecondsImage(Group& parent, int value, int style);
};

/// `createSecPiuMenoImage`.
SecondsImage& createSecPiuMenoImage(Group& parent, int value, int style);

/// `creaImmagineTrasparente2`: the dark layer behind a pause panel, as large as the screen and
/// clear until the scene fades it in.
Rect& creaImmagineTrasparente2(Group& parent);

}  // namespace kit
