-- Application settings, features, ranks, profile, home, web pages, my room and audio.

-- One row per global setting (AppSetting); the value is text.
INSERT INTO master_app_settings (id, key, name, value) VALUES
    (1, 'DateChangeTime', 'Daily change time', '04:00:00'),
    (2, 'WeekStartNum', 'First day of the week', '1'),
    (3, 'StaminaRechargeInterval', 'Minutes per stamina point', '5.0'),
    (4, 'StaminaRechargeValue', 'Stamina per refill', '1'),
    (5, 'ReviewStartStageId', 'Quest after which the review prompt starts', '3'),
    (6, 'ReviewCancelLimit', 'Review prompts a player may decline', '3'),
    (7, 'ReviewRepostDays', 'Days before a declined review prompt returns', '7');

-- Stamina recovery for gems (system_type 2); rows 1 and 2 are in master_app_commons.sql.
INSERT INTO master_app_commons (id, enable, system_type, publish, item_use_type, unit_type, item_id, amount, free_limit) VALUES
    (3, 1, 2, 1, 0, 0, 0, 30, 0);

-- The lockable features (FeatureType 1 to 20).
INSERT INTO master_feature_types (id, key, name) VALUES
    (1, 'Chara', 'Characters'),
    (2, 'Deck', 'Party'),
    (3, 'Equipment', 'Equipment'),
    (4, 'Expedition', 'Expedition'),
    (5, 'Shop', 'Shop'),
    (6, 'Item', 'Items'),
    (7, 'MonthryPass', 'Monthly pass'),
    (8, 'GoodDealShop', 'Good-deal shop'),
    (9, 'RankUpBonus', 'Rank-up bonus'),
    (10, 'Multi', 'Multiplayer'),
    (11, 'Treasure', 'Treasures'),
    (12, 'Friend', 'Friends'),
    (13, 'Collection', 'Collection'),
    (14, 'MissionPass', 'Mission pass'),
    (15, 'UnlockAssistSlot1', 'Assist slot 1'),
    (16, 'UnlockAssistSlot2', 'Assist slot 2'),
    (17, 'UnlockAssistSlot3', 'Assist slot 3'),
    (18, 'UnlockAssistSlot4', 'Assist slot 4'),
    (19, 'UnlockAssistSlot5', 'Assist slot 5'),
    (20, 'UnlockAssistSlot6', 'Assist slot 6');

-- Unlock conditions (QuestClear 1, QuestDone 2) naming sample quests: equipment after "First
-- Steps", expeditions after "Forest Road", co-op after "Meadow Drill". The table is read whole, so
-- the disabled row still gives the treasures their condition.
INSERT INTO master_feature_open_conditions (id, enable, generation, feature_type, condition_type, condition_value) VALUES
    (1, 1, 'g1', 3, 1, 10001),
    (2, 1, 'g1', 4, 1, 10002),
    (3, 1, 'g1', 10, 1, 10003),
    (4, 0, 'g1', 11, 2, 10002);

-- Player ranks by cumulative experience, with the stamina and gems shown for reaching each.
INSERT INTO master_player_ranks (id, enable, generation, del_flg, total_experience, stamina, gem) VALUES
    (1, 1, 'g1', 0, 0, 0, 0),
    (2, 1, 'g1', 0, 100, 5, 10),
    (3, 1, 'g1', 0, 300, 5, 10),
    (4, 1, 'g1', 0, 600, 10, 20),
    (5, 1, 'g1', 0, 1000, 10, 50),
    (6, 1, 'g1', 0, 1500, 15, 100);

-- Ways to recover stamina: advert, gems, friend.
INSERT INTO master_stamina_recovers (id, enable, generation, del_flg, stamina_recover_type, stamina, day_limit) VALUES
    (1, 1, 'g1', 0, 1, 30, 3),
    (2, 1, 'g1', 0, 2, 60, 5),
    (3, 1, 'g1', 0, 3, 10, 1);

-- Profile icons, known by their item ids.
INSERT INTO master_profile_icons (id, enable, generation, del_flg, item_id, image) VALUES
    (1, 1, 'g1', 0, 300001, 'ProfileIcon_Elsk'),
    (2, 1, 'g1', 0, 300002, 'ProfileIcon_Gavro');

-- Profile frames; the gold frame is listed only once owned.
INSERT INTO master_profile_icon_frames (id, enable, generation, del_flg, label, item_id, frame_image, background_image, is_show_not_owned) VALUES
    (1, 1, 'g1', 0, 'Standard', 310001, 'Frame_Standard', 'FrameBack_Standard', 1),
    (2, 1, 'g1', 0, 'Gold', 310002, 'Frame_Gold', 'FrameBack_Gold', 0);

-- Home carousel banners (a web page, the linking), shown from 2025-01-01 to 2100-01-01 (unix seconds).
INSERT INTO master_home_banners (id, enable, generation, del_flg, image, display_order, click_action_type, click_action_param, start_time, end_time) VALUES
    (1, 1, 'g1', 0, 'Assets/Project/ArtAsset/IMAGES/otherIcon/banner_news.png', 1, 1, 'https://korvo.example/news', 1735689600, 4102444800),
    (2, 1, 'g1', 0, 'Assets/Project/ArtAsset/IMAGES/otherIcon/banner_linking.png', 2, 4, '', 1735689600, 4102444800);

-- The pages of the web-view popup (WebViewType 1 to 11).
INSERT INTO master_web_view_urls (id, enable, type, url_string) VALUES
    (1, 1, 1, 'https://korvo.example/money-law'),
    (2, 1, 2, 'https://korvo.example/trade-law'),
    (3, 1, 3, 'https://korvo.example/info'),
    (4, 1, 4, 'https://korvo.example/help'),
    (5, 1, 5, 'https://korvo.example/terms-of-service'),
    (6, 1, 6, 'https://korvo.example/privacy-policy'),
    (7, 1, 7, 'https://korvo.example/copyright'),
    (8, 1, 8, 'https://korvo.example/support'),
    (9, 1, 9, 'https://korvo.example/nft-assist'),
    (10, 1, 10, 'https://korvo.example/end-support'),
    (11, 1, 11, 'https://korvo.example/closure-information');

-- My-room furniture; blocks lists the blocked cells as two digits (column, row) each.
INSERT INTO master_my_room_furnitures (id, enable, generation, del_flg, name, image_name, is_passable, blocks) VALUES
    (1, 1, 'g1', 0, 'Table', 'Furniture_Table', 0, '00:10'),
    (2, 1, 'g1', 0, 'Rug', 'Furniture_Rug', 1, ''),
    (3, 1, 'g1', 0, 'Shelf', 'Furniture_Shelf', 0, '00:01:10:11');

-- Out-game music (OutGameBGM kinds) and one jingle (an id without a kind name). DamageRankingTop
-- and AssistGacha have no row. Clips: content/assets/Assets/ProjectAssets/Sounds/OutGameBGM/.
INSERT INTO master_out_game_bgms (id, enable, is_loop_play, volume_rate, folder_name, file_title) VALUES
    (1, 1, 0, 8000, 'BGM', 'OpeningMovie'),
    (2, 1, 1, 8000, 'BGM', 'Home'),
    (4, 1, 1, 8000, 'BGM', 'HomeMyRoom'),
    (9001, 1, 0, 10000, 'Jingle', 'RankUp');

-- Out-game sounds (OutGameSound kinds), the quest result's two among them.
INSERT INTO master_out_game_sounds (id, enable, max_simultaneous, volume_rate, cool_time, folder_name, file_title) VALUES
    (2000, 1, 2, 10000, 1000, 'SE', 'CharaLevelUp'),
    (3000, 1, 4, 10000, 500, 'SE', 'GoldAcquisition'),
    (3020, 1, 1, 10000, 0, 'SE', 'UserRankUp'),
    (7000, 1, 2, 10000, 0, 'SE', 'RewardItemAcquisition'),
    (10000, 1, 1, 10000, 0, 'SE', 'GoQuest');

-- Out-game voices (OutGameCharacterVoice kinds) of character 1.
INSERT INTO master_out_game_voices (id, enable, generation, chara_id, folder_name, file_title, volume_rate, cool_time, play_timing) VALUES
    (1, 1, 'g1', 1, 'Voice/Elsk', 'PressTapToStart_Elsk', 10000, 0, 1),
    (2, 1, 'g1', 1, 'Voice/Elsk', 'CharaTapRandom1_Elsk', 10000, 20000, 5),
    (58, 1, 'g1', 1, 'Voice/Elsk', 'PartyDeck_SetChara_Elsk', 10000, 0, 6);

-- In-game music and jingles (InGameBGM and InGameJingle kinds); jingles sit in the sub-folder
-- Jingle of the music folder.
INSERT INTO master_in_game_bgms (id, enable, generation, is_loop_play, volume_rate, folder_name, sub_folder_name, file_title) VALUES
    (400, 1, 'g1', 1, 7000, 'InGameBGM', 'Boss', 'BossBattle1'),
    (1000, 1, 'g1', 1, 7000, 'InGameBGM', 'Map', 'ForestMap'),
    (300, 1, 'g1', 0, 9000, 'InGameBGM', 'Jingle', 'BattleVictory'),
    (302, 1, 'g1', 0, 9000, 'InGameBGM', 'Jingle', 'GameOver'),
    (303, 1, 'g1', 0, 9000, 'InGameBGM', 'Jingle', 'AreaClear');

-- In-game sounds by category folder: common ones (FallingZako: a regular monster's death; an
-- area's and a wave's start; the countdown tick of a wave's last ten seconds and the area-clear sound; the
-- enemy burn, shield hit and break and freeze sounds, the buff and debuff popups' sounds, the tap-item box's appear, get and roulette
-- start and stop), the player's skills (a tap skill, the spear's
-- thrust, the fire wand's shots and explosions) and those of the red-cap boss (race 51).
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (100000, 1, 'g1', 1, 10000, 5000, 'InGameCommonSound', '', 'LevelUpDirection', 0),
    (100010, 1, 'g1', 4, 7000, 0, 'InGameCommonSound', '', 'AcquisitionExperienceChips', 0),
    (100540, 1, 'g1', 1, 10000, 3000, 'InGameCommonSound', '', 'WarningAppearEnemy', 0),
    (100100, 1, 'g1', 1, 10000, 0, 'InGameCommonSound', '', 'StartArea', 0),
    (100200, 1, 'g1', 1, 10000, 0, 'InGameCommonSound', '', 'WaveStart', 0),
    (100210, 1, 'g1', 1, 9000, 0, 'InGameCommonSound', '', 'RemainTimeCountDown', 0),
    (100500, 1, 'g1', 1, 10000, 0, 'InGameCommonSound', '', 'AreaClier', 0),
    (200005, 1, 'g1', 8, 8000, 500, 'InGameCommonSound', '', 'GenericHitEnemy', 0),
    (200020, 1, 'g1', 4, 8000, 1000, 'InGameCommonSound', '', 'FallingZako', 0),
    (200080, 1, 'g1', 4, 8000, 1000, 'InGameCommonSound', '', 'EnemyBurn', 0),
    (200100, 1, 'g1', 4, 8000, 500, 'InGameCommonSound', '', 'ShieldHit', 0),
    (200110, 1, 'g1', 2, 10000, 0, 'InGameCommonSound', '', 'ShieldDestructionNormal', 0),
    (200120, 1, 'g1', 1, 10000, 0, 'InGameCommonSound', '', 'ShieldDestructionBoss', 0),
    (510100, 1, 'g1', 2, 9000, 1000, 'InGameCommonSound', '', 'Buff_AddFrozen', 0),
    (500000, 1, 'g1', 2, 9000, 500, 'InGameCommonSound', '', 'Buff_AddBuffEffect', 0),
    (510000, 1, 'g1', 2, 9000, 500, 'InGameCommonSound', '', 'Buff_AddDebuffEffect', 0),
    (400000, 1, 'g1', 2, 9000, 0, 'InGameCommonSound', '', 'ItemDrop_Item_Appear', 0),
    (400010, 1, 'g1', 2, 10000, 0, 'InGameCommonSound', '', 'ItemDrop_Item_Get', 0),
    (400120, 1, 'g1', 3, 9000, 0, 'InGameCommonSound', '', 'ItemDrop_Box_RouletteStart', 0),
    (400130, 1, 'g1', 3, 10000, 0, 'InGameCommonSound', '', 'ItemDrop_Box_RouletteStop', 0),
    (420000, 1, 'g1', 3, 9000, 0, 'InGameCommonSound', '', 'BreakableObject_Appear', 0),
    (420010, 1, 'g1', 3, 10000, 0, 'InGameCommonSound', '', 'BreakableObject_BarrelDestruction', 0),
    (420020, 1, 'g1', 2, 8000, 0, 'InGameCommonSound', '', 'BreakableObject_BarrelRolling', 0),
    (420100, 1, 'g1', 3, 10000, 0, 'InGameCommonSound', '', 'BreakableObject_PotDestruction', 0),
    (420110, 1, 'g1', 2, 8000, 0, 'InGameCommonSound', '', 'BreakableObject_PotRolling', 0),
    (420200, 1, 'g1', 3, 10000, 0, 'InGameCommonSound', '', 'BreakableObject_DrumDestruction', 0),
    (420210, 1, 'g1', 2, 8000, 0, 'InGameCommonSound', '', 'BreakableObject_DrumRolling', 0),
    (310100, 1, 'g1', 2, 10000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_Shout', 0),
    (320025, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_Spear_Thurst', 0),
    (320400, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_FireWand_ShootBullet', 0),
    (320410, 1, 'g1', 4, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_FireWand_BulletExplosion', 0),
    (320420, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedFireWand_ShootBullet', 0),
    (320430, 1, 'g1', 4, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedFireWand_BulletExplosion', 0),
    (321500, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_PineappleWand_ShootBullet', 0),
    (321510, 1, 'g1', 4, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_PineappleWand_BulletExplosion', 0),
    (321520, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedPineappleWand_ShootBullet', 0),
    (321530, 1, 'g1', 4, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedPineappleWand_BulletExplosion', 0),
    (320800, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_FlameScythe_ShootScythe', 0),
    (320810, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedFlameScythe_ShootBigScythe', 0),
    (320820, 1, 'g1', 4, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedFlameScythe_ShootSmallScythe', 0),
    (341200, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedFlameScythe_Appear_SmallScythe', 0),
    (320100, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_PenetratingArrow_Shoot', 0),
    (320120, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedPenetratingArrow_ShootLightArrow', 0),
    (320130, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedPenetratingArrow_ShootBigLightArrow', 0),
    (320140, 1, 'g1', 4, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedPenetratingArrow_ArrowRain', 0),
    (340100, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedPenetratingArrow_Shoot_RainArrow', 0),
    (320300, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_WaterSword_SwingSword', 0),
    (320310, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_WaterSword_ShootShockwave', 0),
    (320320, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedWaterSword_SwingSword', 0),
    (320330, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedWaterSword_ShootShockwave', 0),
    (320340, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedWaterSword_CircleSlash', 0),
    (320350, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedWaterSword_BigCircleSlash', 0),
    (320600, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_BattleAxe_SwingAxe', 0),
    (320610, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_BattleAxe_ShootShockwave', 0),
    (320620, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedBattleAxe_SwingAxe', 0),
    (320630, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedBattleAxe_StockLeaf', 0),
    (320650, 1, 'g1', 4, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedBattleAxe_ShootLeaf', 0),
    (320700, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_ThunderRod_ShootThunder', 0),
    (320710, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedThunderRod_ShootThunder', 0),
    (320720, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedThunderRod_AppearThunderBall', 0),
    (320730, 1, 'g1', 4, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedThunderRod_ShootThunderBall', 0),
    (320740, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedThunderRod_SparkExplosion', 0),
    (320500, 1, 'g1', 4, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_CrossBow_ShootFish', 0),
    (320510, 1, 'g1', 4, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_CrossBow_ShootSunFish', 0),
    (320520, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_CrossBow_ShootShark', 0),
    (320530, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_CrossBow_BiteShark', 0),
    (341100, 1, 'g1', 1, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedWaterCrossBow_Appear_Whale', 0),
    (341110, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedWaterCrossBow_Appear_WhalesBlow', 0),
    (321400, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_WaterGodsChakram_ShootChakram', 0),
    (321410, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedWaterGodsChakram_ShootChakram', 0),
    (321420, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedWaterGodsChakram_ShootMiniChakram', 0),
    (220310, 1, 'g1', 2, 10000, 0, 'InGameEnemySound', '', 'SteeltitanSlash', 51),
    (220300, 1, 'g1', 2, 10000, 0, 'InGameEnemySound', '', 'SteeltitanCircleSlash', 51),
    (220600, 1, 'g1', 2, 10000, 0, 'InGameEnemySound', '', 'AssassinDash', 51),
    (220100, 1, 'g1', 2, 10000, 0, 'InGameEnemySound', '', 'BeamSoldierBeam', 51);

-- The active moves' sounds: a full tap-skill or burst stock, the burst and its first hit, the
-- tap-skill cut-in (common sounds), and those the four tap-skill classes reserve (the Shout's is
-- above).
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (300100, 1, 'g1', 1, 9000, 0, 'InGameCommonSound', '', 'Player_ChargeComplete', 0),
    (300120, 1, 'g1', 1, 10000, 0, 'InGameCommonSound', '', 'Player_ActivateBurst', 0),
    (300130, 1, 'g1', 2, 9000, 0, 'InGameCommonSound', '', 'Player_IndirectBurstHit', 0),
    (310000, 1, 'g1', 1, 9000, 0, 'InGameCommonSound', '', 'TapSkill_CutIn', 0),
    (310200, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_ShotHealBullet', 0),
    (310210, 1, 'g1', 4, 8000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_HealBuleltHit', 0),
    (310300, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_ShootLaser', 0),
    (310600, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_SetHealField', 0),
    (310610, 1, 'g1', 4, 8000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_HealEffect', 0);

-- The sounds the tap-skill classes of the second set reserve.
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (310400, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_AppearSakeBarrel', 0),
    (310410, 1, 'g1', 2, 10000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_SakeBarrelExplosion', 0),
    (310500, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_AppearHammer', 0),
    (310510, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_HammerScaleUp', 0),
    (310520, 1, 'g1', 2, 10000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_HammerShockwave', 0),
    (310700, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_PoisonBogCharge', 0),
    (310710, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_ShotPoisonBogBullet', 0),
    (310720, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_AppearPoisonBog', 0),
    (310800, 1, 'g1', 1, 9000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_ActivateIvretBuff', 0),
    (310900, 1, 'g1', 2, 7000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_SetDocy', 0),
    (310910, 1, 'g1', 2, 10000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_DecoyExplosion', 0),
    (310920, 1, 'g1', 2, 8000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_DecoyBlink', 0),
    (311000, 1, 'g1', 2, 8000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_TimeStopBombShoot', 0),
    (311010, 1, 'g1', 3, 8000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_TimeStopBombBlink', 0),
    (311020, 1, 'g1', 2, 10000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_TimeStopBombExplosion', 0),
    (311100, 1, 'g1', 2, 8000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_Regenerate_Rain', 0),
    (311200, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_RevolvingSlash_Slash', 0),
    (311210, 1, 'g1', 3, 7000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_RevolvingSlash_Hit', 0),
    (311300, 1, 'g1', 2, 8000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_Petrify_ShootBone', 0),
    (311310, 1, 'g1', 2, 10000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_Petrify_Explosion', 0),
    (311320, 1, 'g1', 3, 8000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_Petrify_StartPetrify', 0),
    (311330, 1, 'g1', 3, 8000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_Petrify_FinishPetrify', 0),
    (311400, 1, 'g1', 2, 8000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_HealingFollowBarrier', 0),
    (311500, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_ChargingHorse', 0),
    (311600, 1, 'g1', 2, 8000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_HealingBomb_ShootBom', 0),
    (311610, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_HealingBomb_Explosion', 0),
    (311700, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_RagingDemon_Start', 0),
    (311710, 1, 'g1', 4, 8000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_RagingDemon_SmallExplosion', 0),
    (311720, 1, 'g1', 2, 10000, 0, 'InGamePlayerSound', 'TapSkill', 'TapSkill_RagingDemon_BigExplosion', 0);

-- The regular monsters' own sounds (band 210000), each filed under the race that plays it:
-- Minotaur, GrandDragon, Drake, GiantMummy, TerriblePhysalia, LesserArmor, HellHound, GrimReaper,
-- Jackalope.
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (210000, 1, 'g1', 2, 9000, 0, 'InGameEnemySound', '', 'MinotaurThrowAxe', 66),
    (210100, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'GrandDragonShotBullet', 37),
    (210200, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'DrakeShotBullet', 38),
    (210300, 1, 'g1', 2, 8000, 0, 'InGameEnemySound', '', 'GiantMummyChase', 39),
    (210400, 1, 'g1', 2, 9000, 0, 'InGameEnemySound', '', 'TerriblePhysaliaElectricShock', 41),
    (210500, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'LesserArmorSlash', 43),
    (210600, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'HellHoundShotBullet', 35),
    (210610, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'HellHoundAppearFirePillar', 35),
    (210700, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'GrimReaperShotBullet', 36),
    (210710, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'GrimReaperBulletExplosion', 36),
    (210800, 1, 'g1', 2, 9000, 0, 'InGameEnemySound', '', 'JackalopeLanding', 40),
    (210810, 1, 'g1', 2, 9000, 0, 'InGameEnemySound', '', 'JackalopeShotBullet', 40);

-- The bouncers' sounds (band 211000), filed under their races: Sphinx.
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (211100, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'Sphinx_ShootBullet', 83);

-- The vicious pudding's sounds (band 211000), filed under its race.
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (211000, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'ViciousPuddingShotBullet', 44),
    (211010, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'ViciousPuddingAppearPoisonBog', 44),
    (211020, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'ViciousPuddingPoisonBulletExplosion', 44),
    (211030, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'ViciousPuddingDeathExplosion', 44),
    (211040, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'ViciousPuddingSplit', 44);

-- The elites' sounds (band 211000), filed under their races.
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (211200, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'Coelacanth_ShotBullet', 102),
    (211210, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'Coelacanth_BulletExplosion', 102),
    (211300, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'EliteMerman_SlashAttack', 96),
    (211400, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'EliteYeti_ShootBullet', 87),
    (211500, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'EliteSpider_ShootBullet', 97),
    (211510, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'EliteSpider_DevelopWeb', 97),
    (211600, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'EliteScorpion_ShootBullet', 86),
    (211610, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'EliteScorpion_SplitBullet', 86),
    (211700, 1, 'g1', 3, 9000, 0, 'InGameEnemySound', '', 'EliteHammer_ThrowHammer', 98);

-- The rock skill's appear sounds (reserved by its process class).
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (331500, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Rock_Appear', 0),
    (331510, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedRock_Appear', 0);

-- The spear's sounds besides its thrust (320025 above) and the thunder's, reserved by their
-- process classes.
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (320030, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_Spear_AppearFireBall', 0),
    (320035, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_Spear_ThurstHit', 0),
    (320050, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedSpear_ShootBeam', 0),
    (320055, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedSpear_ThrustHit', 0),
    (320060, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedSpear_BeamExplosion', 0),
    (320070, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedSpear_AppearFireBall', 0),
    (320080, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedSpear_FireRoad', 0),
    (340000, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedSpear_Appear_FlameWheel', 0),
    (340010, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'EquipmentSkill', 'EquipmentSkill_EvolvedSpear_Shoot_FlameWheel', 0),
    (332000, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Thunder_HitExplosion', 0),
    (332010, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedThunder_HitExplosion', 0),
    (350000, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolvedThunder_AppearMiniThunder', 0),
    (350010, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolvedThunder_AppearMegaThunder', 0);

-- The sounds of the common skills' process classes (shots, rings, stones, hammers, whips, breath
-- and force fields), as their seTable rows reserve them.
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (332600, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Gatlinggun_Shoot', 0),
    (332610, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedGatlinggun_Shoot', 0),
    (332200, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Gfield_Start', 0),
    (332210, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedGField_Start', 0),
    (332500, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Stone_Shoot', 0),
    (332510, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedStone_Shoot', 0),
    (350100, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolvedStone_ShootIronBall', 0),
    (332100, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Wip_Shoot', 0),
    (332110, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedWip_Shoot', 0),
    (332120, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedWip_Explosion', 0),
    (330300, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_SpreadAim_ShootBullet', 0),
    (330310, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolveSpreadAim_ShootBullet', 0),
    (330500, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_ThunderHammer_Appear', 0),
    (330505, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_ThunderHammer_Spark', 0),
    (330510, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_ThunderHammer_Shockwave', 0),
    (330520, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedThunderHammer_Appear', 0),
    (330525, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedThunderHammer_Spark', 0),
    (330530, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedThunderHammer_Explosion', 0),
    (331000, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Wave_Start', 0),
    (331010, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedWave_Start', 0),
    (331300, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_ZenhouiKakusan_Shoot', 0),
    (331310, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedZenhouiKakusan_Shoot', 0),
    (331320, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_ZenhouiKakusan_Explosion', 0),
    (350800, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolvedZenhouiKakusan_ShootBullet', 0),
    (350810, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolvedZenhouiKakusan_Explosion', 0),
    (331400, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_WaterBreath_Shoot', 0),
    (331410, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedWaterBreath_Shoot', 0),
    (350200, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolvedWaterBreath_ShootBreath', 0),
    (332300, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Stun_Shoot', 0),
    (332310, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedStun_Shoot', 0),
    (332320, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedStun_Explosion', 0);

-- The sounds of the volleys' process classes, as their seTable rows reserve them.
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (332400, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Blaze_Shoot', 0),
    (332410, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Blaze_Hit', 0),
    (332420, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedBlaze_Shoot', 0),
    (332430, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedBlaze_Hit', 0),
    (330400, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Firework_Set', 0),
    (330700, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_BoundBubble_Shoot', 0),
    (330710, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_BoundBubble_Bound', 0),
    (330720, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedBoundBubble_Shoot', 0),
    (330730, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedBoundBubble_Bound', 0),
    (330740, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedBoundBubble_Explosion', 0),
    (351000, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolvedBoundBubble_ShootBullet', 0),
    (351010, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolvedBoundBubble_BoundBullet', 0),
    (351020, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolvedBoundBubble_Explosion', 0),
    (330200, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Balloon_AppearBalloon', 0),
    (330210, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Balloon_ExplosionBalloon', 0),
    (330220, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedBalloon_AppearBalloon', 0),
    (330230, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedBalloon_RelectionBalloon', 0),
    (330800, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Egg_Appear', 0),
    (330810, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedEgg_Appear', 0),
    (330820, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedEgg_AppearDinosour', 0),
    (351200, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolved_AppearEgg', 0),
    (351210, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolved_AppearDinosour', 0),
    (351220, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolved_AppearBreath', 0),
    (330405, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Firework_Shoot', 0),
    (330410, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Firework_Explosion', 0),
    (330420, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedFirework_Set', 0),
    (330425, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedFirework_Shoot', 0),
    (330430, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedFirework_Explosion', 0),
    (331900, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Salamander_Shoot', 0),
    (331910, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Salamander_Explosion', 0),
    (331920, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedSalamander_Shoot', 0),
    (331930, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedSalamander_Explosion', 0),
    (351100, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolvedSalamander_ShootBullet', 0),
    (351110, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolvedSalamander_Explosion', 0);

-- The sounds of the chains' and placed objects' process classes, as their seTable rows reserve them.
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (331100, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_LightningChain_Start', 0),
    (331110, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedLightningChain_Start', 0),
    (331800, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Cutter_Shoot', 0),
    (331810, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedCutter_Shoot', 0),
    (331200, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Kamaitachi_Slash', 0),
    (331210, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedKamaitachi_Slash', 0),
    (331220, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedKamaitachi_LastAttack', 0),
    (351300, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolved_StartRushAttack', 0),
    (351310, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolved_Explosion', 0),
    (331700, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_MiddleRangeParabola_Shoot', 0),
    (331710, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_MiddleRangeParabola_Explosion', 0),
    (331720, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_MiddleRangeParabola_AppearDamageRoad', 0),
    (331730, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedMiddleRangeParabola_Shoot', 0),
    (331740, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedMiddleRangeParabola_Explosion', 0),
    (331750, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedMiddleRangeParabola_AppearDamageRoad', 0);

-- The sounds of the kettles' process class, as its seTable row reserves them.
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (330100, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Kettle_SetKettle', 0),
    (330105, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Kettle_RapidShootHotWaterBullet', 0),
    (330110, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Kettle_ShootHotWaterBullet', 0),
    (330120, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Kettle_ExplosionHotWaterBullet', 0),
    (330125, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Kettle_HotWaterInjection', 0),
    (330130, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedKettle_SetKettle', 0),
    (330135, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedKettle_HotWaterInjection', 0),
    (330140, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedKettle_ShootSoupStockBullet', 0),
    (330150, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedKettle_ExplosionSoupStockBullet', 0),
    (330160, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedKettle_ShootShrimpBullet', 0),
    (330170, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedKettle_ShootGreenOnionBullet', 0);

-- The sounds of the magnetic devices' process class, as its seTable row reserves them.
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (333100, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_MagneticDevice_SetDevice', 0),
    (333110, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_MagneticDevice_Current', 0),
    (333120, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_MagneticDevice_Explosion', 0),
    (333130, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedMagneticDevice_SetDevice', 0),
    (333140, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedMagneticDevice_Current', 0),
    (333150, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedMagneticDevice_Explosion', 0),
    (333160, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedMagneticDevice_ShotWave', 0);

-- The sounds of the lock-on missiles' process class, as its seTable row reserves them.
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (333300, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_LockonMissile_AppearScope', 0),
    (333310, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_LockonMissile_Lockon', 0),
    (333320, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_LockonMissile_ShootBullet', 0),
    (333330, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_LockonMissile_Explosion', 0),
    (333340, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedLockonMissile_AppearScope', 0),
    (333350, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedLockonMissile_Lockon', 0),
    (333360, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedLockonMissile_ShootBullet', 0),
    (333370, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedLockonMissile_Explosion', 0);

-- The sounds of the flashes' process class, as its seTable row reserves them.
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (331600, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Flash_Lighting', 0),
    (331610, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Flash_Shoot', 0),
    (331615, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Flash_FinishBlowup', 0),
    (331620, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Flash_Hit', 0),
    (331630, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedFlash_Lighting', 0),
    (331640, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedFlash_Shoot', 0),
    (331645, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedFlash_FinishBlowup', 0),
    (331650, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedFlash_Hit', 0);

-- The sounds of the focus lasers' process class, as its seTable row reserves them.
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (332700, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_FocusLaser_Shoot', 0),
    (332720, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedFocusLaser_Shoot', 0);

-- The sounds of the focus heals' process class, as its seTable row reserves them.
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (332900, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_FocusHeal_Shoot', 0),
    (332910, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedFocusHeal_Shoot', 0);

-- In-game voices (InGameCharacterVoice kinds) of characters 1 and 2; the stamp voices carry
-- timing Stamp 11 and their stamp id.
INSERT INTO master_in_game_voices (id, enable, generation, chara_id, folder_name, file_title, volume_rate, cool_time, play_timing, stamp_id) VALUES
    (1, 1, 'g1', 1, 'Voice/Elsk', 'InGameStart_Elsk', 10000, 0, 1, 0),
    (10, 1, 'g1', 1, 'Voice/Elsk', 'TapSkill_Elsk', 10000, 30000, 2, 0),
    (37, 1, 'g1', 1, 'Voice/Elsk', 'Dead_Elsk', 10000, 0, 5, 0),
    (46, 1, 'g1', 1, 'Voice/Elsk', 'StartBossBattle_Elsk', 10000, 0, 6, 0),
    (64, 1, 'g1', 1, 'Voice/Elsk', 'ClearArea_Elsk', 10000, 0, 8, 0),
    (73, 1, 'g1', 1, 'Voice/Elsk', 'QuestClear_Elsk', 10000, 0, 9, 0),
    (82, 1, 'g1', 1, 'Voice/Elsk', 'GameOver_Elsk', 10000, 0, 10, 0),
    (131, 1, 'g1', 1, 'Voice/Elsk', 'Stamp1_Elsk', 10000, 0, 11, 1),
    (2, 1, 'g1', 2, 'Voice/Gavro', 'InGameStart_Gavro', 10000, 0, 1, 0),
    (143, 1, 'g1', 2, 'Voice/Gavro', 'Stamp1_Gavro', 10000, 0, 11, 4);

-- Debug character sets of the debug start screen: set 1 is the three forest bots at full
-- rates, set 2 the first bot with 5 % HP.
INSERT INTO master_debug_users (id, enable, debug_set_id, bot_user_id, hp_adjust_rate, ap_adjust_rate) VALUES
    (1, 1, 1, 1, 10000, 10000),
    (2, 1, 1, 2, 10000, 10000),
    (3, 1, 1, 3, 10000, 10000),
    (4, 1, 2, 1, 500, 10000);

-- The friendly-fire skills' sounds (reserved by their process classes); the heal bullet's hit is
-- among the active moves' sounds.
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (332800, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_MitigationShield_AppearShield', 0),
    (332810, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_MitigationShield_ShieldDamaged', 0),
    (332820, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_MitigationShield_ShieldBroken', 0),
    (332830, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_MitigationShield_CopyShield', 0),
    (332840, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedMitigationShield_AppearShield', 0),
    (332860, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedMitigationShield_ShieldBroken', 0),
    (332870, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedMitigationShield_DamagedShockwave', 0),
    (332880, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedMitigationShield_CopyShield', 0),
    (333000, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_FireArrow_Shoot', 0),
    (333010, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_FireArrow_Start', 0),
    (333020, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedFireArrow_Shoot', 0),
    (333030, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedFireArrow_Start', 0),
    (330000, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Landmine_SetLandmine', 0),
    (330010, 1, 'g1', 4, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Landmine_ActivateLandmine', 0),
    (330020, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedLandmine_SetLandmine', 0),
    (330030, 1, 'g1', 4, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedLandmine_ActivateLandmine', 0),
    (350300, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolvedLandmine_SetLandmine', 0),
    (350310, 1, 'g1', 4, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolvedLandmine_ActivateLandmine', 0),
    (350320, 1, 'g1', 2, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_AssistEvolvedLandmine_AppearPearl', 0);

-- The sounds of the scratch's process class, as its seTable row reserves them.
INSERT INTO master_in_game_sounds (id, enable, generation, max_simultaneous, volume_rate, cool_time, folder_name, sub_folder_name, file_title, enemy_race_id) VALUES
    (333200, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_Scratch_Shoot', 0),
    (333210, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedScratch_AppearBossCat', 0),
    (333220, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedScratch_Scratch', 0),
    (333230, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedScratch_Appear_CountlessCats1', 0),
    (333240, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedScratch_Appear_CountlessCats2', 0),
    (333250, 1, 'g1', 3, 9000, 0, 'InGamePlayerSound', 'SubSkill', 'SubSkill_EvolvedScratch_Appear_CountlessCats3', 0);
