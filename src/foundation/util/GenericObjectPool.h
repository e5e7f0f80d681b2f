#pragma once

#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace wk {

/// The part of a pool that does not depend on what it holds.
class ObjectPoolBase : public Component {
protected:
    void Return(Node& used);
    void ReturnAfter(Node& used, float delay);
};

/// Reusable scene objects: `T` is a component or a plain `Node`. An object is free exactly while its node is
/// inactive, and the pool never shrinks.
template <class T>
class GenericObjectPool : public ObjectPoolBase {
public:
    Prefab<T> prefab;
    /// Every object made so far, oldest first.
    std::vector<T*> pooling;

    T& GetObjectInPooling() {
        T& object = FindOrMake();
        NodeOf(object).SetActive(true);
        return object;
    }

    /// The object comes back by itself after that many real seconds.
    T& GetObjectInPooling(float durationReturn) {
        T& object = GetObjectInPooling();
        ReturnObjectToPooling(object, durationReturn);
        return object;
    }

    void ReturnObjectToPooling(T& objectUsed) { Return(NodeOf(objectUsed)); }
    /// After `delay` real seconds, unless someone deactivates the object first.
    void ReturnObjectToPooling(T& objectUsed, float delay) { ReturnAfter(NodeOf(objectUsed), delay); }

private:
    static Node& NodeOf(T& object) {
        if constexpr (std::is_same_v<T, Node>) {
            return object;
        } else {
            return object.node();
        }
    }

    T& FindOrMake() {
        for (T* object : pooling) {
            if (!NodeOf(*object).IsActive()) return *object;
        }
        T& made = prefab(node());
        NodeOf(made).SetActive(false);
        return *pooling.emplace_back(&made);
    }
};

class GameobjectPooling : public GenericObjectPool<Node> {};

}  // namespace wk
