/*
 * Returns the project's version constant as a view, without building a string.
 */
#include "flow/Version.h"

#include "ProjectVersion.h"

std::string_view GameVersion() {
    return kProjectVersion;
}
