#pragma once

#include "engine/app/AppWide.h"
#include "engine/base/TypeName.h"
#include "utility/serialization/Json.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Content {

/// The content is broken: a table cannot be loaded, or a row that has to exist does not.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads resources/<path>.json, then the JSON files below the folder resources/<path>/ in name order, each adding to
/// the table's lists. Throws a `ContentError` with one line for each mistake.
void ReadTable(std::string_view path, const Description& describe);

/// Reads resources/<path>.json if it exists, and throws likewise.
void ReadOptionalResource(std::string_view path, const Description& describe);

/// The row that a lookup found. If it found none, throws a `ContentError` that says what is missing.
template <class Row, class... Args>
Row& Required(Row* row, fmt::format_string<Args...> what, Args&&... args) {
    if (!row)
        throw ContentError("The content has no " + fmt::format(what, std::forward<Args>(args)...) + ".");
    return *row;
}

/// A table that ships with the game, loaded on first access and kept by the application. Its rows never move, so
/// pointers to them last for the whole run. `T` lists its fields in `Describe`.
template <class T>
class Table {
public:
    virtual ~Table() = default;

    /// Throws a `ContentError` if the table cannot be loaded, and tries again the next time.
    static const T& Instance() { return Edit(); }

    /// For writing remote overrides into rows. Add or remove no row once the game runs.
    static T& Edit() { return *loaded ? **loaded : Install(Read()); }

    /// Takes a table built in code in place of the shipped one, before anything has pointed into that.
    static T& Install(T table = {}) {
        static_cast<Table&>(table).FillDerived();
        if (*loaded)
            **loaded = std::move(table);
        else
            *loaded = std::make_unique<T>(std::move(table));
        return **loaded;
    }

protected:
    Table() = default;
    Table(const Table&) = default;
    Table& operator=(const Table&) = default;

    static T Read() {
        T table;
        ReadTable(T::GetPath(), [&table](Archive& archive) { archive.Value(table); });
        return table;
    }

    /// Fills in what the files leave out because it follows from the rest.
    virtual void FillDerived() {}

private:
    static inline Engine::AppWide<std::unique_ptr<T>> loaded;
};

/// A table of rules and numbers, in resources/Content/.
template <class T>
class ContentScriptable : public Table<T> {
public:
    static std::string GetPath() { return "Content/" + std::string(Engine::ShortTypeName<T>()); }

    /// Merges remote overrides into the table, once remote configuration is ready.
    virtual void LoadAndParseRemote() {}
};

/// A table of pictures, colours and template names, in resources/Assets/.
template <class T>
class AssetsScriptable : public Table<T> {
public:
    static std::string GetPath() { return "Assets/" + std::string(Engine::ShortTypeName<T>()); }

    /// Reads the files again. Pointers to its rows do not survive that.
    static void Load() { Table<T>::Install(Table<T>::Read()); }
};

namespace AssetExtensions {

/// An independent copy of an asset, or a new one in place of none.
template <class T>
T Clone(const T* asset) {
    return asset ? *asset : T{};
}

} // namespace AssetExtensions

} // namespace Content
