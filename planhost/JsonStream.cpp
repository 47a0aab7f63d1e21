/*
 * Writes JSON text piece by piece. Each Begin, Key and Value first calls NextElement, which writes
 * the comma, newline and indentation the open container needs. Close pops the level its Begin
 * pushed. Keys and values go through nlohmann's serializer, so escapes and number forms match its
 * dump.
 */
#include "JsonStream.h"

namespace {

constexpr unsigned int kIndentStep = 2;

}  // namespace

JsonStream::JsonStream(std::ostream& out)
    : out_(out),
      serializer_(nlohmann::detail::output_adapter<char>(out), ' ', nlohmann::json::error_handler_t::replace) {}

void JsonStream::Indent(std::size_t depth) {
  for (std::size_t i = 0; i < depth * kIndentStep; ++i) out_.put(' ');
}

void JsonStream::NextElement() {
  // A value right after its key stays on the key's line, so the flag is consumed here and no
  // separator is written.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  out_ << (levels_.back().empty ? "\n" : ",\n");
  levels_.back().empty = false;
  Indent(levels_.size());
}

void JsonStream::BeginObject() {
  NextElement();
  out_.put('{');
  levels_.push_back({});
}

void JsonStream::BeginArray() {
  NextElement();
  out_.put('[');
  levels_.push_back({});
}

void JsonStream::EndObject() {
  Close('}');
}

void JsonStream::EndArray() {
  Close(']');
}

void JsonStream::Close(char bracket) {
  // An empty level closes straight after its opening bracket as "{}" or "[]"; otherwise the
  // bracket goes on a new line at the parent's indent.
  const bool empty = levels_.back().empty;
  levels_.pop_back();
  if (!empty) {
    out_.put('\n');
    Indent(levels_.size());
  }
  out_.put(bracket);
}

void JsonStream::Key(std::string_view name) {
  NextElement();
  serializer_.dump(nlohmann::ordered_json(name), false, false, 0);
  out_ << ": ";
  afterKey_ = true;
}

void JsonStream::Value(const nlohmann::ordered_json& value) {
  NextElement();
  serializer_.dump(value, true, false, kIndentStep, static_cast<unsigned int>(levels_.size() * kIndentStep));
}

void JsonStream::Member(std::string_view name, const nlohmann::ordered_json& value) {
  Key(name);
  Value(value);
}

void JsonStream::Finish() {
  out_.put('\n');
  out_.flush();
}
