package com.zandrel.skyvane;

/** The ad network behind the game's banner, interstitial and rewarded video; called on the UI thread. */
public interface Ads {
    void showBanner(int placement);

    void hideBanner(int placement);

    void showInterstitial();

    /** Runs {@code onReward} once when the video has been watched to its reward, and never otherwise. */
    void showRewardedVideo(Runnable onReward);
}
