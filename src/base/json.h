#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lyrabee {

/// A JSON value whose objects keep their keys in order. Reading never fails: what is absent or of another
/// type reads as null, empty or the fallback, so `answer["avatar"]["head"].AsInt()` is safe on any input.
class Json {
 public:
  enum class Type { kNull, kBool, kInteger, kReal, kString, kArray, kObject };
  struct Member;

  Json();
  Json(bool value);
  template <std::integral T>
  Json(T value) : Json(Type::kInteger) {
    integer_ = static_cast<std::int64_t>(value);
  }
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array(std::vector<Json> items = {});
  static Json Object(std::initializer_list<Member> members);
  static Json Object();

  /// Nothing for a text that is not JSON or is nested absurdly deep.
  static std::optional<Json> Parse(std::string_view text);
  /// On one line unless `indent` is given.
  std::string Dump(int indent = -1) const;

  bool IsNull() const { return type_ == Type::kNull; }
  bool IsBool() const { return type_ == Type::kBool; }
  bool IsInteger() const { return type_ == Type::kInteger; }
  bool IsNumber() const { return type_ == Type::kInteger || type_ == Type::kReal; }
  bool IsString() const { return type_ == Type::kString; }
  bool IsArray() const { return type_ == Type::kArray; }
  bool IsObject() const { return type_ == Type::kObject; }

  bool AsBool(bool fallback = false) const { return IsBool() ? integer_ != 0 : fallback; }
  /// A fraction is cut off; a number that does not fit gives the fallback.
  int AsInt(int fallback = 0) const;
  std::int64_t AsInt64(std::int64_t fallback = 0) const;
  double AsNumber(double fallback = 0) const;
  float AsFloat(float fallback = 0) const { return static_cast<float>(AsNumber(fallback)); }
  const std::string& AsString() const { return string_; }
  const std::vector<Json>& Items() const { return items_; }
  const std::vector<Member>& Members() const { return members_; }

  bool Has(std::string_view key) const;
  const Json& operator[](std::string_view key) const;
  const Json& At(std::size_t index) const;

  /// Makes this an object if it is none. An existing key keeps its place.
  Json& Set(std::string_view key, Json value);
  /// Makes this an array if it is none.
  Json& Push(Json value);

  bool operator==(const Json& other) const;

 private:
  explicit Json(Type type);

  Type type_;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string string_;
  std::vector<Json> items_;
  std::vector<Member> members_;

  friend struct JsonConverter;
};

struct Json::Member {
  std::string key;
  Json value;

  bool operator==(const Member&) const = default;
};

}  // namespace lyrabee
