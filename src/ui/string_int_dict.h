#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/object.h"

/// Gives each name an id, from `base` + 1 upwards, and looks up either way. Ids are never reused.
class QXStringIntDict : public engine::Object {
public:
    explicit QXStringIntDict(int base) : lastId(base) {}

    /// Answers whether the name was new. `id` receives its id either way.
    bool addString(std::string_view name, int& id);
    bool addString(std::string_view name);
    /// The name's id, new or not.
    int intern(std::string_view name) {
        int id = 0;
        addString(name, id);
        return id;
    }
    /// False, with `id` untouched, for an unknown name.
    bool getInt(std::string_view name, int& id) const;
    /// Null for an id that was never given. The characters live as long as the dictionary.
    const char* getStringFromInt(int id) const;

private:
    std::map<std::string, int, std::less<>> ids;
    std::map<int, const char*> names;
    int lastId;
};
