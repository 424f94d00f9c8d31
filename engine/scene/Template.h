#pragma once
// An object template: a hand-editable JSON description of an object tree, instanced by path. A template can
// instance another and override its fields. The file's top-level "object" holds the root entry.

#include "engine/object/Json.h"
#include "engine/resource/Resources.h"

namespace engine {

class Template : public Asset {
 public:
  explicit Template(std::shared_ptr<JsonDocument> document) : mDocument(std::move(document)) {}
  /// The root entry.
  JsonView Root() const { return mDocument->Root().Get("object"); }

 private:
  std::shared_ptr<JsonDocument> mDocument;
};

/// A shared set of field values for one component, named by a component entry's "style" (a button's look, a
/// window frame). A style may build on another through "base".
class Style : public Asset {
 public:
  explicit Style(std::shared_ptr<JsonDocument> document) : mDocument(std::move(document)) {}
  JsonView Root() const { return mDocument->Root().Get("style"); }

 private:
  std::shared_ptr<JsonDocument> mDocument;
};

/// Teaches the resource store to read templates and styles.
void RegisterTemplateLoaders();

}  // namespace engine
