#pragma once

#include "engine/base/Assets.h"
#include "engine/base/Math.h"
#include "utility/EnumNames.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Utility::Serialization {

class Archive;

/// Whether a writer may copy a byte of a text as it stands: printable ASCII other than a quote and a backslash.
constexpr bool IsPlainByte(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return byte >= 0x20 && byte < 0x80 && character != '"' && character != '\\';
}

/// The name of a field. One written in the code is looked at as the code is compiled, so that a writer knows whether
/// it may copy the name as it stands; any other is looked at as it is written.
///
/// It is passed in two registers, as a field of a save is written or read at every step.
class FieldName {
public:
    template <std::size_t Size>
    consteval FieldName(const char (&name)[Size])
        : FieldName(std::string_view(name), std::ranges::all_of(std::string_view(name), IsPlainByte)) {}
    FieldName(std::string_view name) : FieldName(name, false) {}
    FieldName(const std::string& name) : FieldName(std::string_view(name), false) {}

    constexpr std::string_view Text() const { return {data, size}; }
    /// All its bytes are known to be plain (`IsPlainByte`). False says only that nobody has looked.
    constexpr bool IsPlain() const { return isPlain; }

private:
    constexpr FieldName(std::string_view name, bool isPlain)
        : data(name.data()), size(static_cast<std::uint32_t>(name.size())), isPlain(isPlain) {}

    const char* data;
    /// No name is near as long as a 32-bit size can say.
    std::uint32_t size;
    bool isPlain;
};
static_assert(sizeof(FieldName) == 2 * sizeof(void*));

template <class T>
concept Record = requires(T& record, Archive& archive) { record.Describe(archive); };

/// A vector or a deque, which is written as a list.
template <class T>
concept ListLike =
    std::same_as<T, std::vector<typename T::value_type>> || std::same_as<T, std::deque<typename T::value_type>>;

/// What a record lists its fields to, once, for both reading and writing (see Json.h for the calls that do either):
///
///     void Door::Describe(Archive& archive) {
///         archive.Field("_state", state);
///         archive.Field("_keys", keys);
///     }
///
/// A field may be a bool, int, 64-bit int, float, double, string, enumeration, `Sprite`, `AudioClip`, `Color`
/// ("#RRGGBB" or "#RRGGBBAA"), another record, or a vector, deque, optional, unique_ptr, shared_ptr or string-keyed
/// map of these. Fields are written in the order listed. Reading leaves an absent field as it is and replaces a list.
/// `Describe` must not change the record unless `IsReading()`.
class Archive {
public:
    virtual ~Archive() = default;

    /// Asked at many steps of a save, so answered without a call.
    bool IsReading() const { return isReading; }

    /// Reports that what has been read makes no sense. The message gains the place in the document.
    virtual void Fail(std::string_view problem) = 0;

    template <class T>
    void Field(FieldName name, T& value) {
        if constexpr (IsPlainValue<T>) {
            PlainField(name, value);
        } else if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            if (EnumField(name, number, ParserOf<T>))
                value = static_cast<T>(number);
        } else if constexpr (Record<T>) {
            if (!BeginRecordField(name))
                return;
            value.Describe(*this);
            EndRecordField();
        } else if constexpr (ListLike<T>) {
            if (const std::optional<ItemRange> range = BeginListField(name, value.size())) {
                ListItems(value, *range);
                EndListField();
            }
        } else {
            if (!BeginField(name, Nullable<T>))
                return;
            Value(value);
            EndField();
        }
    }

    void Value(bool& value) { Scalar(value); }
    void Value(int& value) { IntScalar(value); }
    void Value(std::int64_t& value) { Scalar(value); }
    void Value(float& value) { Scalar(value); }
    void Value(double& value) { Scalar(value); }
    void Value(std::string& value) { Scalar(value); }
    void Value(Engine::Color& color);

    template <class Kind>
    void Value(Engine::AssetName<Kind>& asset) {
        std::string name = asset.Name();
        Scalar(name);
        if (IsReading())
            asset = Engine::AssetName<Kind>(std::move(name));
    }

    template <class E>
        requires std::is_enum_v<E>
    void Value(E& value) {
        int number = static_cast<int>(value);
        EnumValue(number, ParserOf<E>);
        if (IsReading())
            value = static_cast<E>(number);
    }

    template <Record T>
    void Value(T& record) {
        if (!BeginObject())
            return;
        record.Describe(*this);
        EndObject();
    }

    template <ListLike Items>
    void Value(Items& items) {
        if (const std::optional<ItemRange> range = BeginList(items.size())) {
            ListItems(items, *range);
            EndList();
        }
    }
    template <class T>
    void Value(std::optional<T>& value) {
        Maybe(value, [] { return T{}; });
    }
    template <class T>
    void Value(std::unique_ptr<T>& value) {
        Maybe(value, [] { return std::make_unique<T>(); });
    }
    template <class T>
    void Value(std::shared_ptr<T>& value) {
        Maybe(value, [] { return std::make_shared<T>(); });
    }

    /// An object whose member names are data. Reading adds to the map.
    template <class T, class Compare>
    void Value(std::map<std::string, T, Compare>& entries) {
        if (!BeginObject())
            return;
        if (IsReading()) {
            for (const std::string& name : FieldNames())
                Field(name, entries[name]);
        } else {
            for (auto& [name, value] : entries)
                Field(name, value);
        }
        EndObject();
    }

protected:
    using NameParser = std::optional<int> (*)(std::string_view);

    explicit Archive(bool isReading) : isReading(isReading) {}

    /// The items from `first` up to `end` of a list are those that the document holds.
    struct ItemRange {
        std::size_t first = 0;
        std::size_t end = 0;
    };

    virtual void Scalar(bool& value) = 0;
    /// An int, through the 64-bit `Scalar`, failing on a number that an int cannot hold.
    virtual void IntScalar(int& value);
    virtual void Scalar(std::int64_t& value) = 0;
    virtual void Scalar(float& value) = 0;
    virtual void Scalar(double& value) = 0;
    virtual void Scalar(std::string& value) = 0;
    virtual void Enum(int& number, NameParser parse) = 0;

    /// Whether the document holds a value here rather than null. A writer answers `present`.
    virtual bool Presence(bool present) = 0;

    // A Begin that gives false or none is not followed by its End.
    virtual bool BeginObject() = 0;
    virtual void EndObject() = 0;
    virtual std::vector<std::string> FieldNames() const { return {}; }
    virtual bool BeginField(FieldName name, bool nullable) = 0;
    virtual void EndField() {}
    /// A field of one plain value, in one call, which a writer makes one step. These take the steps of any other field.
    virtual void PlainField(FieldName name, bool& value);
    virtual void PlainField(FieldName name, int& value);
    virtual void PlainField(FieldName name, std::int64_t& value);
    virtual void PlainField(FieldName name, float& value);
    virtual void PlainField(FieldName name, double& value);
    virtual void PlainField(FieldName name, std::string& value);
    /// The same for an enumeration's number, by name when `parse` is given; whether it was read.
    virtual bool EnumField(FieldName name, int& number, NameParser parse);
    /// A field or an item that holds a record begins in one step, and ends in one, which a writer makes one each. These
    /// take the steps of any other: the field's or the item's, then the object's.
    virtual bool BeginRecordField(FieldName name);
    virtual void EndRecordField();
    virtual bool BeginRecordItem(std::size_t index);
    virtual void EndRecordItem();
    /// The same for a field that holds a list.
    virtual std::optional<ItemRange> BeginListField(FieldName name, std::size_t size);
    virtual void EndListField();
    virtual std::optional<ItemRange> BeginList(std::size_t size) = 0;
    virtual void EndList() {}
    virtual void BeginItem(std::size_t index) = 0;
    virtual void EndItem() {}

private:
    const bool isReading;

    template <class T>
    static constexpr bool Nullable = requires(T& value) {
        *value;
        value.reset();
    };

    template <class T>
    static constexpr bool IsPlainValue =
        std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T, float> ||
        std::same_as<T, double> || std::same_as<T, std::string>;

    /// How an enumeration's names are read, or none where it goes by number only.
    template <class E>
    static constexpr NameParser ParserOf = [] {
        if constexpr (NamedEnum<E>)
            return +[](std::string_view name) {
                const auto member = ParseEnum<E>(name);
                return member ? std::optional(static_cast<int>(*member)) : std::nullopt;
            };
        else
            return NameParser{};
    }();

    template <class T>
    void FieldInSteps(FieldName name, T& value);

    void EnumValue(int& number, NameParser parse) {
        if (parse)
            Enum(number, parse);
        else
            Value(number);
    }

    /// The items of a list, between its beginning and its end.
    template <class Items>
    void ListItems(Items& items, ItemRange range) {
        if (IsReading()) {
            items.resize(range.first);
            items.resize(range.end);
        }
        auto item = std::next(items.begin(), static_cast<std::ptrdiff_t>(range.first));
        for (std::size_t index = 0; index < range.end - range.first; ++index, ++item) {
            if constexpr (Record<typename Items::value_type>) {
                if (!BeginRecordItem(index))
                    continue;
                item->Describe(*this);
                EndRecordItem();
            } else {
                BeginItem(index);
                Value(*item);
                EndItem();
            }
        }
        // Nobody expects a hole in a list of owned records.
        if constexpr (requires { typename Items::value_type::element_type; }) {
            if (IsReading())
                std::erase(items, nullptr);
        }
    }

    template <class Holder, class Make>
    void Maybe(Holder& holder, Make make) {
        if (!Presence(static_cast<bool>(holder))) {
            if (IsReading())
                holder.reset();
            return;
        }
        if (!holder)
            holder = make();
        Value(*holder);
    }
};

} // namespace Utility::Serialization
