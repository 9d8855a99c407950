#pragma once

#include <string>

#include "engine/core/object.h"

// Rating and sharing exist on other platforms only. What scripts may call on these objects is all
// in the binding.

class QXAppRate : public engine::Object {};

class QXWBEngine : public engine::Object {
public:
    std::string uid;
    std::string name;
};
