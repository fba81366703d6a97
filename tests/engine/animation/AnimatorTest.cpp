#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidFigure.h"
#include "engine/render/LodGroup.h"
#include "support/SceneTest.h"

TEST_F(SceneTest, StageLoads)
{
    LoadScene("AnimationStage");
    ASSERT_EQ(Scenes::ActiveName(), "AnimationStage");
    RunFor(1);
    const Ref<Animator> animator = Find("Walker").Get<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->CurrentState(0), "Locomotion");
    animator->SetTrigger("Wave");
    RunFor(1);
    EXPECT_EQ(animator->CurrentState(1), "Wave");
    EXPECT_EQ(Find("Walker").Get<LodGroup>()->CurrentLevel(), 0);
}
