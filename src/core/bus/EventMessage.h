// A message of the bus: an id, typed payload lists and the receivers' answers. It is a plain value whose lists lie
// inside it, so sending one allocates nothing.
//
//     EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnSkillSlotClick).SetData(slot).SetInt(index));
#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/bus/MessageData.h"
#include "core/bus/eMessage.h"
#include "engine/base/Math.h"

class EventMessage final {
public:
    /// Implicit, so that a message without payload is sent as just its id.
    EventMessage(eMessage id) : message(id) {}
    static EventMessage Create(eMessage id) { return id; }

    eMessage Id() const { return message; }
    EventMessage& SetMessage(eMessage id) {
        message = id;
        return *this;
    }

    // Each setter replaces its list.

    /// Takes pointers, handles, shared records and plain values: see MessageData.
    EventMessage& SetData(const auto&... values) { return Fill(dataList, MessageData::Of(values)...); }
    EventMessage& SetString(const auto&... values) { return Fill(stringValueList, std::string(values)...); }
    /// Takes enumerators too.
    EventMessage& SetInt(auto... values) { return Fill(intValueList, static_cast<int>(values)...); }
    EventMessage& SetFloat(auto... values) { return Fill(floatValueList, static_cast<float>(values)...); }
    EventMessage& SetBool(auto... values) { return Fill(boolValueList, static_cast<bool>(values)...); }
    EventMessage& SetVec2(const auto&... values) { return Fill(vectorValueList, Vec2(values)...); }

    // An empty list answers null, "", 0 or false. An index outside a filled one is a bug: std::out_of_range.

    template <class T>
    T* GetData(int index) const {
        return dataList.Get(index).As<T>();
    }
    /// For a record that was sent as a shared_ptr and is to be kept.
    template <class T>
    std::shared_ptr<T> GetSharedData(int index) const {
        return dataList.Get(index).AsShared<T>();
    }
    std::string GetString(int index) const { return stringValueList.Get(index); }
    int GetInt(int index) const { return intValueList.Get(index); }
    float GetFloat(int index) const { return floatValueList.Get(index); }
    bool GetBool(int index) const { return boolValueList.Get(index); }
    Vec2 GetVec2(int index) const { return vectorValueList.Get(index); }

    // A receiver's answer replaces any earlier one. An answer that is not there reads as 0 or null.

    void ResponseInt(auto... values) { Fill(outIntList, static_cast<int>(values)...); }
    void ResponseData(const auto&... values) { Fill(outDataList, MessageData::Of(values)...); }
    bool IsOutInt(int index) const { return outIntList.Has(index); }
    bool IsOutData(int index) const { return outDataList.Has(index); }
    int GetOutInt(int index) const { return IsOutInt(index) ? outIntList.Get(index) : 0; }
    template <class T>
    T* GetOutData(int index) const {
        return IsOutData(index) ? outDataList.Get(index).As<T>() : nullptr;
    }

private:
    static constexpr int kMaxValues = 4;

    template <class T>
    struct List {
        std::array<T, kMaxValues> values{};
        int count = 0;

        bool Has(int index) const { return index >= 0 && index < count; }
        const T& Get(int index) const {
            if (count > 0 && !Has(index)) throw std::out_of_range("The message has no such value");
            return values[count > 0 ? index : 0];
        }
    };

    template <class T, class... Values>
    EventMessage& Fill(List<T>& list, Values... values) {
        static_assert(sizeof...(values) <= kMaxValues, "Raise kMaxValues");
        list = {{std::move(values)...}, sizeof...(values)};
        return *this;
    }

    eMessage message;
    List<MessageData> dataList;
    List<std::string> stringValueList;
    List<int> intValueList;
    List<float> floatValueList;
    List<bool> boolValueList;
    List<Vec2> vectorValueList;
    List<MessageData> outDataList;
    List<int> outIntList;
};
