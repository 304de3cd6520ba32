/*
 * Picks the answer's place at random first, then has the data fill the other places around the
 * word being asked.
 */
#include "games/stage_template/word_stage_play.h"

#include "engine/random.h"
#include "engine/widgets/picture.h"

namespace lyrabee {

void WordStagePlay::DealPictures(const std::vector<Ref<Picture>>& pictures, int answer_places) {
  answerNum = Random::Range(0, answer_places);
  choices = data->DrawChoices(Level(), answerNum);
  // `at` throws if there are fewer pictures than choices.
  for (std::size_t i = 0; i < choices.size(); ++i) pictures.at(i)->SetArt(choices[i].spWordImg);
}

}  // namespace lyrabee
