package com.zandrel.skyvane;

import java.util.ArrayDeque;

/**
 * Messages from the activity to the game's scene objects: each reaches the object of that name on
 * the game thread at the start of the next frame. Safe from any thread. A message sent while no
 * game takes them (before the native side is up, or between two games) waits here and goes out,
 * in sending order, as soon as one does.
 */
public final class HostBridge {
    private static final ArrayDeque<String[]> waiting = new ArrayDeque<>();

    private HostBridge() {}

    public static synchronized void sendMessage(String objectName, String methodName, String text) {
        waiting.add(new String[] {objectName, methodName, text});
        deliverPending();
    }

    // Also called by the native side when it starts taking messages.
    private static synchronized void deliverPending() {
        while (!waiting.isEmpty()) {
            String[] message = waiting.peek();
            if (!tryPost(message[0], message[1], message[2])) {
                return;
            }
            waiting.remove();
        }
    }

    private static boolean tryPost(String objectName, String methodName, String text) {
        try {
            return post(objectName, methodName, text);
        } catch (UnsatisfiedLinkError notBoundYet) {
            return false;
        }
    }

    // Bound by the native host when it starts; false while no game takes messages.
    private static native boolean post(String objectName, String methodName, String text);
}
