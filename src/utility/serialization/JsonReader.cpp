/*
 * Parses the whole text into a tree, then lets the description drive a reader over it. The
 * reader's cursor is a path of steps from the document downwards: the last is the value being
 * read, a begun field or item pushes one, and its end pops it, so the calls must pair up. Mistakes
 * gather in one result, each placed by the path as it stands at that moment, and a scalar that is
 * refused keeps its old value. The steps point into the tree, which must therefore outlive the
 * reader.
 */
#include "utility/serialization/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Utility::Serialization {
namespace {

using nlohmann::json;

/// Writers that know only one kind of number may store 3 as 3.0.
std::optional<std::int64_t> WholeNumber(const json& node) {
    // `is_number_integer` also holds for unsigned numbers, so one above 2^63 - 1 has to be turned
    // away first, or the conversion below would make it negative.
    if (node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>()))
        return std::nullopt;
    if (node.is_number_integer())
        return node.get<std::int64_t>();
    if (!node.is_number_float())
        return std::nullopt;

    // Beyond 2^53 not every whole number has a double of its own, so a larger one may differ from
    // what was written. 3.0 gives 3, while 2.5 and 1e17 give none.
    constexpr double largestExact = 0x1p53;
    const auto real = node.get<double>();
    if (real != std::trunc(real) || std::abs(real) > largestExact)
        return std::nullopt;
    return static_cast<std::int64_t>(real);
}

/// Walks a parsed document in step with a description. It goes on after a mistake, so that all are reported at once.
class JsonReader final : public Archive {
public:
    // The path begins with a nameless step for the document itself, so `Current` has a value to
    // give from the start.
    JsonReader(const json& document, ReadMode mode) : Archive(true), mode(mode), path{{.node = &document}} {}

    void Fail(std::string_view problem) override {
        const std::string place = Place();
        result.errors.push_back(place.empty() ? std::string(problem) : fmt::format("{}: {}", place, problem));
    }

    ReadResult TakeResult() { return std::move(result); }

private:
    /// One step from the document down to the value being read: a member of an object, or an item of a list.
    struct Step {
        const json* node = nullptr;
        std::string_view name;
        std::optional<std::size_t> index;
        /// The members of `node` that the description has asked for so far.
        std::vector<std::string_view> known;
    };

    const json& Current() const { return *path.back().node; }
    bool IsStrict() const { return mode != ReadMode::Lenient; }

    // Hands back `holds`, so that a caller reports a wrong type and skips the assignment in one
    // test.
    bool Expect(bool holds, std::string_view what) {
        if (!holds)
            Fail(fmt::format("expected {}, found {}", what, Current().type_name()));
        return holds;
    }

    void Scalar(bool& value) override {
        if (Expect(Current().is_boolean(), "true or false"))
            value = Current().get<bool>();
    }

    void Scalar(std::int64_t& value) override {
        const auto number = WholeNumber(Current());
        if (Expect(number.has_value(), "a whole number"))
            value = *number;
    }

    void Scalar(float& value) override {
        double wide = 0;
        if (!Expect(Current().is_number(), "a number"))
            return;
        Current().get_to(wide);
        // Compared as a double, before narrowing: 1e39 fits a double but no float.
        if (std::abs(wide) > std::numeric_limits<float>::max())
            Fail("the number is too large");
        else
            value = static_cast<float>(wide);
    }

    void Scalar(double& value) override {
        if (Expect(Current().is_number(), "a number"))
            value = Current().get<double>();
    }

    void Scalar(std::string& value) override {
        if (Expect(Current().is_string(), "a text"))
            value = Current().get<std::string>();
    }

    void Enum(int& number, NameParser parse) override {
        // Lenient reading takes any number that fits an int, whether or not a member has it, but a
        // text still goes by name.
        if (!IsStrict() && !Current().is_string())
            return Value(number);
        if (!Expect(Current().is_string(), "a name"))
            return;
        const auto& name = Current().get_ref<const std::string&>();
        if (const auto member = parse(name))
            number = *member;
        else
            Fail(fmt::format("\"{}\" is not a known name", name));
    }

    bool Presence(bool) override { return !Current().is_null(); }

    bool BeginObject() override { return Expect(Current().is_object(), "an object"); }

    void EndObject() override {
        if (!IsStrict())
            return;
        // Holds what `BeginField` found at this step, so this must run after the description has
        // listed every field and before the step is popped.
        const auto& known = path.back().known;
        for (const auto& member : Current().items()) {
            if (std::ranges::find(known, member.key()) == known.end())
                Fail(fmt::format("unknown member \"{}\"", member.key()));
        }
    }

    std::vector<std::string> FieldNames() const override {
        std::vector<std::string> names;
        for (const auto& member : Current().items())
            names.push_back(member.key());
        return names;
    }

    bool BeginField(FieldName name, bool nullable) override {
        const auto member = Current().find(name.Text());
        // Strict reading lets a null through to a field that cannot hold one, so that reading the
        // value reports it. A nullable field gets its null in every mode, for `Presence` to see.
        if (member == Current().end() || (member->is_null() && !nullable && !IsStrict()))
            return false;
        // Both views are of the tree's own key, not of `name`: the names that a map is read by are
        // gone before `EndObject` looks at `known`.
        path.back().known.push_back(member.key());
        path.push_back({.node = &*member, .name = member.key()});
        return true;
    }
    void EndField() override { path.pop_back(); }

    std::optional<ItemRange> BeginList(std::size_t size) override {
        if (!Expect(Current().is_array(), "a list"))
            return std::nullopt;
        // One step is the document itself as a list, two a list directly inside it; any deeper
        // list is replaced even when appending. With 3 items read before and 2 in this document,
        // the range is 3 to 5.
        const bool outermost = path.size() <= 2;
        const std::size_t kept = mode == ReadMode::StrictAppend && outermost ? size : 0;
        return ItemRange{kept, kept + Current().size()};
    }

    // Counts from the start of the document's list, not of the target, so places in errors are
    // right for this file when appending.
    void BeginItem(std::size_t index) override { path.push_back({.node = &Current()[index], .index = index}); }
    void EndItem() override { path.pop_back(); }

    /// A row is easier to find by its first field, as a rule its id, than by its position.
    static std::string RowLabel(const Step& row) {
        // Empty until a field has been found, as when the row is not an object at all.
        if (row.known.empty())
            return {};
        // `known` gains only names that were found in this node, so `at` cannot miss.
        const json& id = row.node->at(row.known.front());
        if (id.is_structured())
            return {};
        return fmt::format("({}={})", row.known.front(), id.is_string() ? id.get<std::string>() : id.dump());
    }

    std::string Place() const {
        std::string place;
        // The document's own step adds nothing, so the first name gets no dot. The steps doors,
        // item 2 with id 7, and state give `doors[2](id=7).state`.
        for (const Step& step : path) {
            if (step.index)
                place += fmt::format("[{}]{}", *step.index, RowLabel(step));
            else
                place += fmt::format("{}{}", place.empty() ? "" : ".", step.name);
        }
        return place;
    }

    ReadMode mode;
    std::vector<Step> path;
    ReadResult result;
};

} // namespace

std::string ReadResult::Message() const {
    return fmt::to_string(fmt::join(errors, "\n"));
}

ReadResult ReadJson(std::string_view text, ReadMode mode, const Description& describe) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {
        // The description has not run yet, so text that does not parse leaves the target untouched
        // and gives this one error.
        return {{error.what()}};
    }
    JsonReader reader(document, mode);
    describe(reader);
    return reader.TakeResult();
}

} // namespace Utility::Serialization
