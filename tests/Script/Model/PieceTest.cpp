// Pieces, their measures and the shuffled supply.
#include "Script/Model/AvailablePieces.h"
#include "Script/Model/BalancedRandomPieceProvider.h"
#include "Script/Shared/ArgumentOutOfRangeError.h"
#include "tests/Script/Model/BoardBuilder.h"

#include <gtest/gtest.h>

#include <set>

using namespace Stackfall::Model;

namespace {

// Checks the shuffled supply, the shapes it deals and the measures of a piece. This helper draws
// pieces and keeps only their types, which is enough to compare whole deals. Drawing advances the
// supply while previews do not, so the tests mix the two calls to show that a preview foretells
// the next draw. The later tests look at Piece and the catalogue without a board, at cells counted
// from row 0.
std::vector<PieceType> Deal(BalancedRandomPieceProvider& provider, int count) {
    std::vector<PieceType> types;
    for (int i = 0; i < count; ++i)
        types.push_back(provider.GetPiece()->Type);
    return types;
}

} // namespace

// Cycles are counted from the first draw: cycle 2 is draws 14 to 20. A window of seven that starts
// elsewhere may hold a type twice, so the slices must stay on multiples of 7.
TEST(BalancedRandomPieceProvider, EveryCycleOfSevenHoldsEachTypeOnce) {
    BalancedRandomPieceProvider provider(123);
    const auto deal = Deal(provider, 7 * 20);
    for (std::ptrdiff_t cycle = 0; cycle < 20; ++cycle) {
        const std::set<PieceType> types(deal.begin() + cycle * 7, deal.begin() + cycle * 7 + 7);
        EXPECT_EQ(types.size(), 7u) << "cycle " << cycle;
    }
}

// Ten rounds run past the end of the first cycle of seven, so the preview is also checked where
// the next piece comes from a new shuffle.
TEST(BalancedRandomPieceProvider, PreviewMatchesTheNextPieceAsANewObject) {
    BalancedRandomPieceProvider provider(5);
    for (int i = 0; i < 10; ++i) {
        const PieceType next = provider.NextPieceType();
        const auto preview = provider.GetNextPiece();
        const auto again = provider.GetNextPiece();
        const auto piece = provider.GetPiece();
        EXPECT_EQ(next, piece->Type);
        EXPECT_EQ(preview->Type, piece->Type);
        EXPECT_EQ(again->Type, piece->Type);
        EXPECT_NE(preview.get(), piece.get());
        EXPECT_TRUE(piece->canRotate);
        EXPECT_EQ(BalancedRandomPieceProvider::GetBlockPositions(piece->Type),
                  Stackfall::Testing::CellsOf(*piece));
    }
}

// The head of the bag is noted before the forced type goes in front of it. Previews do not use up
// the forced piece; one draw does, and the next draw gives the noted head.
TEST(BalancedRandomPieceProvider, ForcedPieceComesFirstAndLeavesTheBagAlone) {
    BalancedRandomPieceProvider provider(9);
    const PieceType head = provider.GetNextPiece()->Type;
    provider.ForceNextPiece(PieceType::T);
    EXPECT_EQ(provider.NextPieceType(), PieceType::T);
    EXPECT_EQ(provider.GetNextPiece()->Type, PieceType::T);
    EXPECT_EQ(provider.GetNextPiece()->Type, PieceType::T);
    EXPECT_EQ(provider.GetPiece()->Type, PieceType::T);
    EXPECT_EQ(provider.GetPiece()->Type, head);
}

// Each cycle has 7! = 5040 orders, so three cycles have 5040 x 5040 x 5040, about 1.28 x 10^11,
// which is where the chance given below comes from.
TEST(BalancedRandomPieceProvider, SeedMakesTheDealReproducibleAndNoSeedVaries) {
    BalancedRandomPieceProvider a(7), b(7);
    EXPECT_EQ(Deal(a, 70), Deal(b, 70));
    // Two system-seeded providers agree on 21 pieces with a chance of about 1 in 10^11.
    BalancedRandomPieceProvider c, d;
    EXPECT_NE(Deal(c, 21), Deal(d, 21));
}

TEST(BalancedRandomPieceProvider, RejectsAnUnknownType) {
    try {
        BalancedRandomPieceProvider::GetBlockPositions(static_cast<PieceType>(7));
        FAIL() << "no error";
    } catch (const Stackfall::Shared::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName(), "type");
        EXPECT_EQ(e.ActualValue(), "7");
        EXPECT_NE(std::string(e.what()).find("type"), std::string::npos);
    }
    // EXPECT_THROW also accepts a derived class, so this shows that callers can catch the standard
    // type.
    EXPECT_THROW(BalancedRandomPieceProvider::GetBlockPositions(static_cast<PieceType>(-1)),
                 std::out_of_range);
}

// A fresh shape starts at row 0, so its top row is its height less 1: 0 for the flat I, 1 for the
// others.
TEST(Piece, FreshPiecesMeasureTheirShape) {
    struct Case {
        PieceType type;
        int width, height, top;
    };
    const Case cases[] = {{PieceType::I, 4, 1, 0}, {PieceType::O, 2, 2, 1}, {PieceType::T, 3, 2, 1},
                          {PieceType::S, 3, 2, 1}, {PieceType::Z, 3, 2, 1}, {PieceType::J, 3, 2, 1},
                          {PieceType::L, 3, 2, 1}};
    for (const auto& c : cases) {
        const Piece piece(BalancedRandomPieceProvider::GetBlockPositions(c.type), c.type);
        EXPECT_EQ(piece.Width(), c.width) << static_cast<int>(c.type);
        EXPECT_EQ(piece.Height(), c.height) << static_cast<int>(c.type);
        EXPECT_EQ(piece.Top(), c.top) << static_cast<int>(c.type);
        ASSERT_EQ(piece.blocks.size(), 4u);
        for (const auto& block : piece.blocks)
            EXPECT_EQ(block->Type, c.type);
    }
}

// The snapshot is keyed by block address but holds copies of the positions. Block 3 goes from (0,
// 3) to (5, 5) while its entry keeps the old cell.
TEST(Piece, PositionSnapshotDoesNotFollowTheBlocks) {
    Piece piece(BalancedRandomPieceProvider::GetBlockPositions(PieceType::I), PieceType::I);
    const auto snapshot = piece.GetPositions();
    for (const auto& block : piece.blocks)
        block->MoveBy(5, 2);
    ASSERT_EQ(snapshot.size(), 4u);
    EXPECT_EQ(snapshot.at(piece.blocks[3].get()), Position(0, 3));
    EXPECT_EQ(piece.blocks[3]->Position, Position(5, 5));
    EXPECT_EQ(piece.Top(), 5);
}

// Here the O has canRotate off, unlike the pieces dealt by BalancedRandomPieceProvider, which have
// it on for each type.
TEST(AvailablePieces, CatalogueOrderAndTheSquareDoesNotTurn) {
    const auto all = AvailablePieces::All();
    const std::vector<PieceType> expected = {PieceType::O, PieceType::T, PieceType::S, PieceType::Z,
                                             PieceType::J, PieceType::L, PieceType::I};
    ASSERT_EQ(all.size(), expected.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->Type, expected[i]);
        EXPECT_EQ(all[i]->canRotate, expected[i] != PieceType::O);
        EXPECT_EQ(all[i]->blocks[0]->Position, Position(0, 0));
    }
    EXPECT_EQ(all[6]->Height(), 4); // the I stands upright around block 0
}

// A supply written to the two operations alone: the next type comes from its preview, and
// asking for it takes nothing from the supply.
TEST(IPieceProvider, ASupplyOfTwoOperationsTellsTheNextTypeFromItsPreview) {
    // NextPieceType is left to the base class, which has to work it out through GetNextPiece. That
    // is right only because GetNextPiece reads _next without moving it, while GetPiece moves it
    // on.
    class TwoOperations : public IPieceProvider {
    public:
        std::shared_ptr<Piece> GetPiece() override { return Make(_types[_next++ % 2]); }
        std::shared_ptr<Piece> GetNextPiece() override { return Make(_types[_next % 2]); }

    private:
        static std::shared_ptr<Piece> Make(PieceType type) {
            return std::make_shared<Piece>(BalancedRandomPieceProvider::GetBlockPositions(type),
                                           type);
        }
        const PieceType _types[2] = {PieceType::O, PieceType::T};
        int _next = 0;
    };
    TwoOperations supply;
    EXPECT_EQ(supply.NextPieceType(), PieceType::O);
    EXPECT_EQ(supply.NextPieceType(), PieceType::O);
    EXPECT_EQ(supply.GetPiece()->Type, PieceType::O);
    EXPECT_EQ(supply.NextPieceType(), PieceType::T);
}
