// Vectors and ranges as the save holds them. The field names are keys of the saved document.
#pragma once

#include "engine/base/Math.h"

// Converts implicitly from and to both engine vector types, so either can be assigned to a saved
// field directly.
struct SerializeVector2 {
    float x = 0;
    float y = 0;

    SerializeVector2() = default;
    SerializeVector2(Vec2 vector) : x(vector.x), y(vector.y) {}
    // Drops z: (1, 2, 5) is held as (1, 2) and converts back to (1, 2, 0).
    SerializeVector2(glm::vec3 vector) : x(vector.x), y(vector.y) {}
    operator Vec2() const { return {x, y}; }
    operator glm::vec3() const { return {x, y, 0}; }

    template <class Archive>
    void Serialize(Archive& archive) {
        archive.Field("x", x);
        archive.Field("y", y);
    }
};

struct SerializeVector2Int {
    int x = 0;
    int y = 0;

    SerializeVector2Int() = default;
    // In x(x) the outer name is the member and the inner one the parameter that hides it.
    SerializeVector2Int(int x, int y) : x(x), y(y) {}
    SerializeVector2Int(Vec2Int vector) : x(vector.x), y(vector.y) {}
    operator Vec2Int() const { return {x, y}; }
    bool operator==(const SerializeVector2Int&) const = default;

    template <class Archive>
    void Serialize(Archive& archive) {
        archive.Field("x", x);
        archive.Field("y", y);
    }
};

// One body serves the float and the int vector; glm::vec<3, float> is glm::vec3 itself, so that
// type converts without a cast.
template <class Scalar>
struct SerializeTriple {
    Scalar x = 0;
    Scalar y = 0;
    Scalar z = 0;

    SerializeTriple() = default;
    SerializeTriple(glm::vec<3, Scalar> vector) : x(vector.x), y(vector.y), z(vector.z) {}
    operator glm::vec<3, Scalar>() const { return {x, y, z}; }

    template <class Archive>
    void Serialize(Archive& archive) {
        archive.Field("x", x);
        archive.Field("y", y);
        archive.Field("z", z);
    }
};

using SerializeVector3 = SerializeTriple<float>;
using SerializeVector3Int = SerializeTriple<int>;

// Equality compares both numbers, so two ranges of langth 0 with different starts are unequal.
struct SerializeRengeInt {
    int start = 0;
    int langth = 0;

    bool operator==(const SerializeRengeInt&) const = default;

    template <class Archive>
    void Serialize(Archive& archive) {
        archive.Field("start", start);
        // The key has the member's spelling. Renaming the member is harmless, but changing this
        // string would no longer match saves already written.
        archive.Field("langth", langth);
    }
};
