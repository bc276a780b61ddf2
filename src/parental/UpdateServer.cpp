/*
 * Joins the update host and version file path into the version check's http address.
 */
#include "parental/UpdateServer.h"

namespace pd {

const fw::String UpdateServer::kHost = "updates.pippadoon.invalid";
const fw::String UpdateServer::kPath = "/downloads/pippadoon/pippadoon.plist";

fw::String UpdateServer::VersionFileURL() {
  return "http://" + kHost + kPath;
}

}  // namespace pd
