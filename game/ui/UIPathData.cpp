#include "game/ui/UIPathData.h"

UIPathData::UIPathData(std::string path1, UIType uiType1, bool HideBase, bool isDestroy, bool addback, bool closestate,
                       bool reshow)
    : path(std::move(path1)),
      name(NameOfPath(path)),
      uiType(uiType1),
      isDestoryOnUnload(isDestroy),
      hideBase(HideBase),
      backFlag(addback),
      needSelfClose(closestate),
      ReShowFlag(reshow) {
  UINameDic().insert_or_assign(name, *this);
}

std::unordered_map<std::string, UIPathData>& UIPathData::UINameDic() {
  // Built on first use, so entries made during static set-up anywhere find it ready.
  static std::unordered_map<std::string, UIPathData> dictionary;
  return dictionary;
}

const UIPathData* UIPathData::FindByName(const std::string& name) {
  auto found = UINameDic().find(name);
  return found == UINameDic().end() ? nullptr : &found->second;
}

std::string UIPathData::NameOfPath(const std::string& path) {
  size_t slash = path.rfind('/');
  // A lone leading "/" keeps the whole path as the name.
  if (slash == std::string::npos || slash == 0) return path;
  return path.substr(slash + 1);
}
