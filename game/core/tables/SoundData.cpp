/*
 * Binds the columns of a sound row to its fields by exact column name.
 */
#include "game/core/tables/SoundData.h"

void SoundData::Columns(TableColumns<SoundData>& c) {
  c.Int("Id", &SoundData::Id);
  c.Text("Name", &SoundData::Name);
  c.Text("FullPathName", &SoundData::FullPathName);
  c.Float("PanLevel", &SoundData::PanLevel);
  // A cell that does not convert stores 0 instead of the member's default, so a bad Volume
  // silences rather than gives 1.
  c.Float("Volume", &SoundData::Volume);
  c.Float("MinDistance", &SoundData::MinDistance);
  c.Float("Spread", &SoundData::Spread);
  c.Int("IsLoop", &SoundData::IsLoop);
  c.Float("Delay", &SoundData::Delay);
  c.Float("FadeInTime", &SoundData::FadeInTime);
  c.Float("FadeOutTime", &SoundData::FadeOutTime);
  c.Int("CurMaxPlayingCount", &SoundData::CurMaxPlayingCount);
  c.Int("Priority", &SoundData::Priority);
}
