/*
 * Keeps JSON as a tree of plain values and leaves parsing and printing to the nlohmann library.
 * Parsing goes through a converter that receives the parser's events and holds the containers
 * still open on a stack; each finished one moves into its parent, and the outermost becomes the
 * root. Printing goes the other way, through a document of the library. Lookups that find nothing
 * all return one shared null value, whose address also tells an absent key from a stored null.
 */
#include "base/json.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace lyrabee {
namespace {

using Document = nlohmann::ordered_json;

// Copying and freeing a value recurse, so depth is what a hostile text could overflow the stack with.
constexpr std::size_t kMaxDepth = 64;

// Shared by every lookup that fails and compared by address in Has, so there must be exactly one
// and nobody may change it.
const Json& Null() {
  static const Json null;
  return null;
}

}  // namespace

/// Builds a `Json` from the parser's events, and a document of the library from a `Json`.
struct JsonConverter : nlohmann::json_sax<Document> {
  static Document ToDocument(const Json& value) {
    switch (value.type_) {
      case Json::Type::kNull:
        return nullptr;
      case Json::Type::kBool:
        return value.AsBool();
      case Json::Type::kInteger:
        return value.integer_;
      case Json::Type::kReal:
        return value.real_;
      case Json::Type::kString:
        return value.string_;
      case Json::Type::kArray:
      case Json::Type::kObject:
        break;
    }
    Document result = value.IsArray() ? Document::array() : Document::object();
    for (const Json& item : value.items_) result.push_back(ToDocument(item));
    // Assigning by name folds repeated keys into one, and the last value wins, as it does in
    // operator[].
    for (const auto& [name, member] : value.members_) result[name] = ToDocument(member);
    return result;
  }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  // Integers above the signed 64-bit maximum become reals and lose their last digits:
  // 18446744073709551615 is kept as about 1.8446744073709552e19.
  bool number_unsigned(std::uint64_t value) override {
    const bool fits = value <= std::numeric_limits<std::int64_t>::max();
    return Add(fits ? Json(value) : Json(static_cast<double>(value)));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(Document::binary_t&) override { return false; }
  // The member is added with a null value as a placeholder; the value's own event follows, and Add
  // fills it in.
  bool key(std::string& name) override {
    open.back().members_.push_back({std::move(name), {}});
    return true;
  }
  bool start_object(std::size_t) override { return Open(Json::Object()); }
  bool start_array(std::size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

  // Answering false stops the parser, so the 65th container nested in one another ends the parse
  // before anything deeper is built.
  bool Open(Json container) {
    open.push_back(std::move(container));
    return open.size() <= kMaxDepth;
  }
  // The container has to leave the stack before Add runs, because Add puts the value into whatever
  // is then on top, which must be the parent.
  bool Close() {
    Json finished = std::move(open.back());
    open.pop_back();
    return Add(std::move(finished));
  }
  bool Add(Json value) {
    if (open.empty()) {
      root = std::move(value);
    } else if (open.back().IsArray()) {
      open.back().items_.push_back(std::move(value));
    } else {
      open.back().members_.back().value = std::move(value);
    }
    return true;
  }

  Json root;
  std::vector<Json> open;
};

Json::Json(Type type) : type_(type) {}
Json::Json() : type_(Type::kNull) {}
// A bool lives in `integer_` as 0 or 1, where AsBool reads it; the type keeps it apart from a
// number.
Json::Json(bool value) : type_(Type::kBool), integer_(value ? 1 : 0) {}
Json::Json(double value) : type_(Type::kReal), real_(value) {}
Json::Json(std::string value) : type_(Type::kString), string_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
// Defaulted here and not in the class, where `Member` is only declared and the vector of members
// cannot yet be copied or destroyed.
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
  Json array(Type::kArray);
  array.items_ = std::move(items);
  return array;
}

Json Json::Object() { return Json(Type::kObject); }

Json Json::Object(std::initializer_list<Member> members) {
  Json object(Type::kObject);
  object.members_ = members;
  return object;
}

// The whole text has to be one value: the parser also refuses anything but blanks after it.
std::optional<Json> Json::Parse(std::string_view text) {
  JsonConverter converter;
  if (!Document::sax_parse(text, &converter)) return std::nullopt;
  return std::move(converter.root);
}

std::string Json::Dump(int indent) const {
  // Bytes that are not valid UTF-8 are written as the replacement character, where the library
  // would by default throw. Other non-ASCII text is written as it is, not escaped.
  return JsonConverter::ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

int Json::AsInt(int fallback) const {
  const std::int64_t value = AsInt64(fallback);
  // The cast changes a value that does not fit: 5000000000 turns into 705032704, which differs, so
  // the fallback is returned.
  return value == static_cast<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
  if (IsInteger()) return integer_;
  // Converting a real outside the 64-bit range is undefined, so the size is checked first. NaN
  // fails the comparison and gives the fallback as well; -2.7 gives -2.
  return type_ == Type::kReal && std::abs(real_) < 0x1p63 ? static_cast<std::int64_t>(real_) : fallback;
}

double Json::AsNumber(double fallback) const {
  if (IsInteger()) return static_cast<double>(integer_);
  return type_ == Type::kReal ? real_ : fallback;
}

// A key that is present with the value null counts as present, since its value is another object
// than the shared null.
bool Json::Has(std::string_view key) const { return &(*this)[key] != &Null(); }

const Json& Json::operator[](std::string_view key) const {
  // From the back: of a key that a text repeats, the last one counts.
  for (auto member = members_.rbegin(); member != members_.rend(); ++member) {
    if (member->key == key) return member->value;
  }
  return Null();
}

const Json& Json::At(std::size_t index) const { return index < items_.size() ? items_[index] : Null(); }

Json& Json::Set(std::string_view key, Json value) {
  if (!IsObject()) *this = Object();
  if (Has(key)) {
    // Casting const away is sound here: Has has just shown that the reference points into this
    // object's own members, not to the shared null.
    const_cast<Json&>((*this)[key]) = std::move(value);
  } else {
    members_.push_back({std::string(key), std::move(value)});
  }
  return *this;
}

Json& Json::Push(Json value) {
  if (!IsArray()) *this = Array();
  items_.push_back(std::move(value));
  return *this;
}

// The comparison is strict: the integer 1 differs from the real 1.0, and objects with the same
// members in another order are unequal.
bool Json::operator==(const Json& other) const {
  return type_ == other.type_ && integer_ == other.integer_ && real_ == other.real_ &&
         string_ == other.string_ && items_ == other.items_ && members_ == other.members_;
}

}  // namespace lyrabee
