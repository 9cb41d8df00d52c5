#include "hive.h"

#include <cstddef>
#include <utility>

namespace fwl::hive {

namespace {

// Each path name in turn, folded and as spelled.
template <typename Visit> bool ForEachName(std::string_view path, Visit visit) {
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        if (!visit(path.substr(start, end - start))) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

template <typename KeyType> KeyType* FindIn(KeyType& root, std::string_view path) {
    KeyType* key = &root;
    const bool found = ForEachName(path, [&](std::string_view name) {
        const auto it = key->subkeys.find(FoldCase(name));
        if (it == key->subkeys.end()) {
            return false;
        }
        key = it->second.get();
        return true;
    });
    return found ? key : nullptr;
}

} // namespace

std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        c = FoldChar(c);
    }
    return folded;
}

bool IsValidValueName(std::string_view name) {
    return name.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool IsValidKeyName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxKeyNameLength && name.find('\\') == std::string_view::npos &&
           IsValidValueName(name);
}

bool IsValidKeyPath(std::string_view path) {
    std::size_t depth = 0;
    while (!path.empty()) {
        const std::size_t slash = path.find('\\');
        if (++depth > kMaxKeyDepth || !IsValidKeyName(path.substr(0, slash))) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        path.remove_prefix(slash + 1);
        if (path.empty()) {
            return false; // a trailing backslash
        }
    }
    return true;
}

Key::Key(const Key& other)
    : name(other.name)
    , values(other.values) {
    for (const auto& [folded, subkey] : other.subkeys) {
        subkeys.emplace(folded, std::make_unique<Key>(*subkey));
    }
}

Key& Key::operator=(const Key& other) {
    if (this != &other) {
        Key copy(other);
        *this = std::move(copy);
    }
    return *this;
}

bool Key::operator==(const Key& other) const {
    if (name != other.name || values != other.values || subkeys.size() != other.subkeys.size()) {
        return false;
    }
    auto it = other.subkeys.begin();
    for (const auto& [folded, subkey] : subkeys) {
        if (folded != it->first || !(*subkey == *it->second)) {
            return false;
        }
        ++it;
    }
    return true;
}

Key* Hive::Find(std::string_view path) { return FindIn(m_root, path); }

const Key* Hive::Find(std::string_view path) const { return FindIn(m_root, path); }

bool Hive::Create(std::string_view path) {
    bool created = false;
    Key* key = &m_root;
    ForEachName(path, [&](std::string_view name) {
        auto [it, inserted] = key->subkeys.try_emplace(FoldCase(name));
        if (inserted) {
            it->second = std::make_unique<Key>(std::string(name));
            created = true;
        }
        key = it->second.get();
        return true;
    });
    return created;
}

bool Hive::HasSubkeys(std::string_view path) const {
    const Key* key = Find(path);
    return key != nullptr && !key->subkeys.empty();
}

void Hive::Erase(std::string_view path) {
    if (path.empty()) {
        return;
    }
    const std::size_t slash = path.rfind('\\');
    Key* parent = slash == std::string_view::npos ? &m_root : Find(path.substr(0, slash));
    if (parent != nullptr) {
        parent->subkeys.erase(FoldCase(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    }
}

bool Hive::SetValue(Key& key, std::string_view name, std::uint32_t type, std::string data) {
    auto [it, inserted] = key.values.try_emplace(FoldCase(name));
    Value& value = it->second;
    if (!inserted && value.type == type && value.data == data) {
        return false;
    }
    if (inserted) {
        value.name = std::string(name);
    }
    value.type = type;
    value.data = std::move(data);
    return true;
}

} // namespace fwl::hive
