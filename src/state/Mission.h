/*
 * Numbers the missions explicitly; SS::Save writes completed ones to Save.json, so existing values
 * must keep their meaning.
 */
#pragma once

// The missions of the story.
enum class Mission {
  LostIdentity = 0,
  Kepler_2lvl = 1,
  Kep_3lvl_DarkHero = 2,
  ПопастьВЛабораторию = 3,
  ЛютыйГолод = 4,
  Kep_4lvl_ВирусШтаб = 5,
  Kep_5lvl_ТарвикСпасиДев = 6,
  Kep_6lvl_ВирусПриставка = 7,
  Kep_7lvl_ТарвикТобас = 8,
  КулычныеБои = 9,
  НепокорныйСундук = 10,
  ПроверкаНовобранца = 11,
  КомпасПирата = 12,
  КоролеваПауков = 13,
};
