#include "pieces.h"

namespace music {

const std::vector<Piece>& pieces() {
  static const std::vector<Piece> all{{"msensei.mid", &titleFanfare},
                                      {"spain.mid", &matchTheme},
                                      {"hajou.mid", &castleTheme},
                                      {"daremo.mid", &endingTheme}};
  return all;
}

}  // namespace music
