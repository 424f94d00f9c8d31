#pragma once
// One window of the game as the window manager sees it: the template it is made from, the layer it is shown on and
// what closing it does. Entries are made once per process (all of them in UIInfo) and are looked up by name.

#include <string>
#include <unordered_map>

class UIPathData {
 public:
  /// The layers, bottom to top; items are templates handed out, never shown as windows.
  enum UIType {
    TYPE_BASE = 0,
    TYPE_BASE_POP = 1,
    TYPE_MENU = 2,
    TYPE_MENU_POP = 3,
    TYPE_MENU_TOP = 4,
    TYPE_MESSAGE = 5,
    TYPE_ITEM = 6,
  };

  /// Makes an entry and files it under its name (the last part of the path).
  UIPathData(std::string path1, UIType uiType1, bool HideBase, bool isDestroy, bool addback = false,
             bool closestate = false, bool reshow = false);

  /// Every entry by name; filled by the constructor.
  static std::unordered_map<std::string, UIPathData>& UINameDic();
  /// The entry of a window name, or null when no entry has it.
  static const UIPathData* FindByName(const std::string& name);
  /// The name a path gives: what follows its last "/", or the whole path when only a leading "/" or none is there.
  static std::string NameOfPath(const std::string& path);

  bool operator==(const UIPathData& other) const { return name == other.name; }

  std::string path;  // below the resource folder "UI/"
  std::string name;
  UIType uiType = TYPE_BASE;
  bool isDestoryOnUnload = false;
  bool hideBase = false;
  bool backFlag = false;
  bool needSelfClose = false;
  bool ReShowFlag = false;
};
