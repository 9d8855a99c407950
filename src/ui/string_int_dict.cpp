#include "ui/string_int_dict.h"

bool QXStringIntDict::addString(std::string_view name, int& id) {
    if (getInt(name, id)) return false;
    id = ++lastId;
    names[id] = ids.emplace(name, id).first->first.c_str();
    return true;
}

bool QXStringIntDict::addString(std::string_view name) {
    int id = 0;
    return addString(name, id);
}

bool QXStringIntDict::getInt(std::string_view name, int& id) const {
    const auto found = ids.find(name);
    if (found == ids.end()) return false;
    id = found->second;
    return true;
}

const char* QXStringIntDict::getStringFromInt(int id) const {
    const auto found = names.find(id);
    return found == names.end() ? nullptr : found->second;
}
