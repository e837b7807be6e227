#pragma once
// A value per component class, worked out once by a given function and then looked up by the
// class's type_info. For the walks that ask thousands of components a drawn frame what they are:
// a dynamic_cast that fails compares the names of the classes it tries, a string comparison each.
// The value may depend on the class only, never on the component's state.
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

template <typename Value>
class ClassMemo {
public:
    using Classify = Value (*)(const Component&);
    explicit ClassMemo(Classify classify) : classify_(classify) {}

    Value Of(const Component& component) {
        const auto [at, added] = values_.try_emplace(&typeid(component));
        if (added) at->second = classify_(component);
        return at->second;
    }

private:
    Classify classify_;
    // A class may have more than one type_info across libraries: it is then classified once for each.
    std::unordered_map<const std::type_info*, Value> values_;
};

}  // namespace engine
