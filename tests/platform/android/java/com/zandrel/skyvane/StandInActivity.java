package com.zandrel.skyvane;

import java.util.ArrayList;
import java.util.List;

/** Stands in for the game's activity: notes each host call and answers as a phone's would. */
public class StandInActivity {
    private final List<String> calls = new ArrayList<>();

    public synchronized String calls() {
        return String.join(" ", calls);
    }

    public void ShowBanner(int num) {
        note("ShowBanner(" + num + ")");
    }

    public void VisableBanner(int num) {
        note("VisableBanner(" + num + ")");
    }

    public void ShowChaPing() {
        note("ShowChaPing()");
    }

    // The ad network reports the reward from a thread of its own.
    public void ShowVideo() throws InterruptedException {
        note("ShowVideo()");
        Thread network = new Thread(() -> HostBridge.sendMessage("KorvatAdsManager", "VideoRewardCallBack", "1"));
        network.start();
        network.join();
    }

    public void OppoMoreGame() {
        note("OppoMoreGame()");
        throw new IllegalStateException("no store page");
    }

    public void OutGame(int code) {
        note("OutGame(" + code + ")");
    }

    public void createVibrator(int times) {
        note("createVibrator(" + times + ")");
    }

    public void vibrate(int milliseconds) {
        note("vibrate(" + milliseconds + ")");
    }

    /** Each of the threads sends "thread:index" for index 0 to each - 1 to the object "Counter". */
    public static void sendFromThreads(int threads, int each) throws InterruptedException {
        List<Thread> senders = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            final int thread = t;
            senders.add(new Thread(() -> {
                for (int i = 0; i < each; ++i) {
                    HostBridge.sendMessage("Counter", "Count", thread + ":" + i);
                }
            }));
        }
        for (Thread sender : senders) {
            sender.start();
        }
        for (Thread sender : senders) {
            sender.join();
        }
    }

    private synchronized void note(String call) {
        calls.add(call);
    }
}
