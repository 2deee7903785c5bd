/*
 * Keeps the sheets and turns them to and from the text of tsvcfg.json. One set of fields serves
 * both directions: ListFields and FileFields name each key once, and a Writer or a Reader is
 * passed in to do the copying. A sheet's internalName is not among the fields, because it is the
 * key of the sheet's object.
 */
#include "table_import/cache/TSVFileList.h"

#include "table_import/base/ToolSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace Havlo::TableImport {
namespace {

// This file keeps the order of its keys and is indented for people, neither of which `Archive` does.
using Json = nlohmann::ordered_json;

void ListFields(auto& list, auto visit) {
    visit("editorTSVStorageOverride", list.editorTSVStorageOverride);
    visit("externalTSVStorageOverride", list.externalTSVStorageOverride);
    visit("spreadsheetId", list.spreadsheetId);
}

void FileFields(TSVFile& file, auto visit) {
    visit("displayName", file.displayName);
    visit("category", file.category);
    visit("id", file.id);
    visit("gid", file.gid);
    visit("descriptorRow", file.descriptorRow);
}

struct Writer {
    Json& object;

    void operator()(const char* key, const auto& value) const { object[key] = value; }
    void operator()(const char* key, const std::optional<std::string>& value) const {
        object[key] = value ? Json(*value) : Json();
    }
};

struct Reader {
    const Json& object;

    // A missing or null key leaves the value as it was, so descriptorRow stays 2. Int fields are
    // read as int and the rest as strings; text in place of a number throws.
    template <class T>
    void operator()(const char* key, T& value) const {
        if (object.contains(key) && !object[key].is_null())
            value = object[key].get<std::conditional_t<std::is_same_v<T, int>, int, std::string>>();
    }
};

} // namespace

TSVFileList::TSVFileList() {
    Add(std::make_shared<TSVFile>("testfile", Service<ToolSettings>().sampleDocumentId, "0"));
}

TSVFileList::Entry TSVFileList::Item(std::string_view name) const {
    const auto entry = std::ranges::find(tsvs, name, &TSVFile::internalName);
    return entry != tsvs.end() ? *entry : nullptr;
}

void TSVFileList::Add(Entry file) {
    if (Item(file->internalName))
        throw std::invalid_argument("The list already has a sheet named " + file->internalName);
    tsvs.push_back(std::move(file));
}

void TSVFileList::Remove(const TSVFile& file) {
    // The entry is found by name, so `file` may be another object. An unknown name gives null,
    // which matches no entry.
    std::erase(tsvs, Item(file.internalName));
}

std::string TSVFileList::ToJson() const {
    Json document;
    ListFields(*this, Writer{document});
    // This key comes last: ordered_json keeps its members in a vector, so adding another to
    // `document` could leave `entries` dangling.
    Json& entries = document["tsvs"] = Json::object();
    for (const Entry& file : tsvs)
        FileFields(*file, Writer{entries[file->internalName]});
    return document.dump(2);
}

TSVFileList TSVFileList::FromJson(std::string_view json) try {
    const Json document = Json::parse(json);
    if (!document.is_object())
        throw std::runtime_error("tsvcfg.json holds no JSON object");
    TSVFileList list;
    ListFields(list, Reader{document});
    if (!document.contains("tsvs"))
        return list;

    // The new list already holds "testfile", and a stored sheet of that name would make Add throw.
    list.tsvs.clear();
    for (const auto& [name, fields] : document["tsvs"].items()) {
        auto file = std::make_shared<TSVFile>();
        file->internalName = name;
        FileFields(*file, Reader{fields});
        list.Add(std::move(file));
    }
    return list;
} catch (const Json::exception& error) {
    throw std::runtime_error(std::string("tsvcfg.json cannot be read: ") + error.what());
}

} // namespace Havlo::TableImport
