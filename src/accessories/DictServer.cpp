/*
 * Gives DictServer::kHost its value; the header's other settings are constexpr there.
 */
#include "accessories/DictServer.h"

namespace pd {

const fw::String DictServer::kHost = "localhost";

}  // namespace pd
