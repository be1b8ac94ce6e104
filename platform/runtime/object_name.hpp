#pragma once
// A scene object's name: a std::string in every way for reading, which tells the world when it is
// assigned, so finds by name go through the world's index instead of comparing every name. Write
// it whole (=); editing the text in place (+=, [], append) would not be seen by the index.
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class SceneObject;

class ObjectName : public std::string {
 public:
  ObjectName(std::string text, SceneObject* owner) : std::string(std::move(text)), owner_(owner) {}
  ObjectName(const ObjectName&) = delete;
  ObjectName& operator=(const ObjectName& other) { return *this = static_cast<const std::string&>(other); }
  ObjectName& operator=(const std::string& text) { return rename(std::string(text)); }
  ObjectName& operator=(std::string&& text) { return rename(std::move(text)); }
  ObjectName& operator=(std::string_view text) { return rename(std::string(text)); }
  ObjectName& operator=(const char* text) { return rename(std::string(text)); }

 private:
  ObjectName& rename(std::string text);
  SceneObject* owner_;
};

}  // namespace platform
