#pragma once

#include <string>
#include <vector>

namespace Content {

/// Loads every table and checks what the rows say of each other. Gives every mistake, each naming its table and row.
std::vector<std::string> FindContentMistakes();

/// For start-up: throws a `ContentError` that lists the mistakes, if there are any.
void ValidateContent();

} // namespace Content
