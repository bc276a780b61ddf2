/*
 * Constructs the oval by giving BoxItem fw::Graphics's FillOval and DrawOval.
 */
#include "painting/sOval.h"

namespace pd {

sOval::sOval() : BoxItem(&fw::Graphics::FillOval, &fw::Graphics::DrawOval) {}

}  // namespace pd
