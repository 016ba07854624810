#pragma once

#include "kit/base.hpp"

namespace kit {

/// The digit pictures: the small ones of the finish-line bars, or the large ones of the rest.
enum class DigitStyle { Small = 1, Large = 2 };

/// A whole number drawn in digit pictures, laid from its top-left corner and placed by its
/// centre; its box is the drawn number's.
class NumberImage : public Gruppo {
public:
    /// `emphasised` adds a drop shadow, for the figures of an end screen's goals panel.
    NumberImage(Group& parent, long long number, DigitStyle style, bool emphasised,
                int minDigits = 1);
};

/// `createPuntiImage2`. A negative number is drawn as its size.
NumberImage& createPuntiImage2(Group& parent, long long number, int style, bool emphasised);
/// The clock's minutes and seconds; the seconds always in two digits.
NumberImage& createTimeMinImage(Group& parent, int minutes, int style, bool emphasised);
NumberImage& createTimeSecImage(Group& parent, int seconds, int style, bool emphasised);

}  // namespace kit
