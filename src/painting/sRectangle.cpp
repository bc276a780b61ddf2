/*
 * Constructs the rectangle by giving BoxItem fw::Graphics's FillRect and DrawRect.
 */
#include "painting/sRectangle.h"

namespace pd {

sRectangle::sRectangle() : BoxItem(&fw::Graphics::FillRect, &fw::Graphics::DrawRect) {}

}  // namespace pd
