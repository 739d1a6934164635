// Reads and writes records as compact JSON. A record lists its fields once, for both directions:
//
//     void Stone::Serialize(Archive& archive) {
//         archive.Field("step", step);
//         archive.Field("cells", cells);
//     }
//
// Reading ignores unknown keys and leaves the fields of absent keys as they are. There is no null: an empty pointer
// is written as a default record.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Archive;

template <class T>
concept ArchiveRecord = requires(T& record, Archive& archive) {
    record.Serialize(archive);
};

class Archive final {
public:
    // `expectedBytes` is room made for the text at once, so that a large one is not copied as it grows.
    template <class T>
    static std::string ToJson(const T& record, size_t expectedBytes = 0) {
        Archive archive;
        archive.output.Reserve(expectedBytes);
        archive.Value(const_cast<T&>(record));  // Serialize changes nothing while writing.
        return archive.output.Take();
    }

    // Gives false, and the reason in `error`, for a text that is not the JSON of such a record. The record is then
    // left half read.
    template <class T>
    [[nodiscard]] static bool FromJson(std::string_view json, T& record, std::string* error = nullptr) {
        try {
            Archive archive(json);
            archive.Value(record);
            return true;
        } catch (const Refusal& refusal) {
            if (error) *error = refusal.what();
            return false;
        }
    }

    // The value at a JSON pointer such as "/stageData/bestStage", as one line of JSON.
    static std::optional<std::string> ValueAt(std::string_view json, std::string_view pointer);

    bool IsReading() const { return node != nullptr; }

    // Takes flags, numbers, enumerations, strings, records, and vectors, arrays and shared pointers of those.
    template <class T>
    void Field(std::string_view name, T& value) {
        if (!IsReading()) {
            WriteKey(name);
            Value(value);
        } else if (const Node* member = FindMember(name)) {
            fieldName = name;
            ReadFrom(member, value);
        }
    }

    // Abandons reading: what was read cannot be a value of the record.
    [[noreturn]] void Refuse(std::string_view reason) const;

private:
    using Node = void;  // The parser's own type, kept out of this header because it is slow to compile.

    struct Refusal final : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    Archive() = default;
    explicit Archive(std::string_view json);

    template <class T>
    void ReadFrom(const Node* child, T& value) {
        const Node* parent = node;
        node = child;
        Value(value);
        node = parent;
    }

    void Value(bool& value);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);
    void Value(std::vector<bool>& flags);

    template <std::integral T>
    void Value(T& value) {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::is_signed_v<T>) {
            if (!IsReading()) return WriteSigned(value);
            value = static_cast<T>(ReadSigned(Limits::min(), Limits::max()));
        } else {
            if (!IsReading()) return WriteUnsigned(value);
            value = static_cast<T>(ReadUnsigned(Limits::max()));
        }
    }

    template <class T>
    requires std::is_enum_v<T>
    void Value(T& value) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        Value(number);
        if (IsReading()) value = static_cast<T>(number);
    }

    template <ArchiveRecord T>
    void Value(T& record) {
        BeginRecord();
        record.Serialize(*this);
        if (!IsReading()) Close('}');
    }

    template <class T>
    void Value(std::shared_ptr<T>& pointer) {
        if (IsReading() && !pointer) pointer = std::make_shared<T>();
        if (pointer) return Value(*pointer);
        T absent{};
        Value(absent);
    }

    template <class T>
    void Value(std::vector<T>& list) {
        if (!IsReading()) return WriteList(list);
        list.clear();
        for (size_t i = 0, size = ListSize(); i < size; ++i) ReadFrom(Element(i), list.emplace_back());
    }

    // An array keeps its size: surplus elements are dropped and missing ones keep their values.
    template <class T, size_t N>
    void Value(std::array<T, N>& list) {
        if (!IsReading()) return WriteList(list);
        for (size_t i = 0, size = ListSize(); i < size && i < N; ++i) ReadFrom(Element(i), list[i]);
    }

    template <class List>
    void WriteList(List& list) {
        output.Put('[');
        for (auto& element : list) {
            Separate();
            Value(element);
        }
        Close(']');
    }

    // The text written, in a buffer kept larger than it: the save writes thousands of keys and numbers every few
    // seconds, and each is copied straight into its place, where a string checked and grew its room for every piece.
    class Output final {
    public:
        void Reserve(size_t bytes) { text.resize(std::max(bytes, kLeastBytes)); }
        char* Room(size_t count) {
            if (count > text.size() - length) Grow(count);
            return text.data() + length;
        }
        void Advance(size_t count) { length += count; }
        void Put(char byte) {
            *Room(1) = byte;
            ++length;
        }
        void Put(std::string_view piece);
        // Only after something was written.
        char Last() const { return text[length - 1]; }
        std::string Take() {
            text.resize(length);
            return std::move(text);
        }

    private:
        static constexpr size_t kLeastBytes = 256;
        void Grow(size_t count);

        std::string text;
        size_t length = 0;
    };

    void BeginRecord();
    void Separate();
    void Close(char bracket) { output.Put(bracket); }
    void WriteKey(std::string_view name);
    void WriteSigned(int64_t value);
    void WriteUnsigned(uint64_t value);

    const Node* FindMember(std::string_view name) const;
    size_t ListSize() const;
    const Node* Element(size_t index) const;
    int64_t ReadSigned(int64_t min, int64_t max) const;
    uint64_t ReadUnsigned(uint64_t max) const;
    double ReadReal(double max) const;

    Output output;
    std::shared_ptr<const Node> document;
    const Node* node = nullptr;
    std::string_view fieldName;  // The field read last, to say where a refused text went wrong.
};
