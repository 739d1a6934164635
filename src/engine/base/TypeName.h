// The name of a class as it is written in the source.
#pragma once

#include <string>
#include <typeinfo>

std::string TypeName(const std::type_info& type);
