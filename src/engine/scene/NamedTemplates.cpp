/*
 * Keeps templates in one app-wide map by name: defining a name again replaces its template, and a
 * lookup returns a copy, or an empty template when absent.
 */
#include "engine/scene/NamedTemplates.h"

#include "engine/app/AppWide.h"

#include <map>

namespace Engine::NamedTemplates {
namespace {

AppWide<std::map<std::string, Template<Node>, std::less<>>> templates;

} // namespace

void Define(std::string name, Template<Node> builder) {
    templates->insert_or_assign(std::move(name), std::move(builder));
}

Template<Node> Find(std::string_view name) {
    const auto found = templates->find(name);
    return found != templates->end() ? found->second : Template<Node>();
}

} // namespace Engine::NamedTemplates
